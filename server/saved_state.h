#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/database.h"
#include "server/kept_map.h"
#include "server/record_json.h"
#include "server/state_file.h"

namespace reef::server {

/// What the server remembers across restarts: a database file with a table for each set of records, a map's items
/// by key and a list's by position, each as JSON. The owners of the records just change them. All that a request
/// changes, however it changes it, is committed once as the request ends (a `Turn`), and only then do the reply and
/// pushes that tell of it leave; a change whose commit fails is undone. A request that changes nothing touches no
/// database, so that a full disk or another program's lock refuses only changes.
///
/// What changed is found where it changes: a `KeptMap` notes the keys that it hands out for change, and only those are
/// looked at. Any other kind of section is compared whole with what was committed, which suits what stays small.
class SavedState {
public:
    /// Fails on a file that is there but is not a sound database of the records, which is left as it is, with its log,
    /// byte for byte; and on a state that another process holds. No path keeps nothing. A path that holds the JSON
    /// state of an earlier version is read as that was, with its journal, and taken into a database in its place by
    /// `started`. Where `path` is not there yet, what `earlierPath` holds (a database, or an earlier version's JSON)
    /// is taken in as the state at `path`.
    explicit SavedState(std::string path, std::string earlierPath = {});
    ~SavedState();
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

    /// Fills `records` from their section, if there is one, and saves them there from now on. See record_json.h for
    /// the types that can be kept. A section of the wrong shape fails, naming its first wrong field, and leaves the
    /// file as it is.
    template <class Records>
    void keep(const std::string& section, Records& records) {
        checkName(section);
        auto kept = std::make_unique<KeptSection<Records>>(*this, section, records);
        if (earlier_) {
            if (const auto wrong = readSavedRecord((*earlier_)[section], records)) {
                failToRead(section + wrong->path, wrong->expected);
            }
            kept->changedWhole();
        } else {
            kept->read();
        }
        addSection(section, std::move(kept));
    }

    /// Once every section is kept: an earlier version's state becomes a database here.
    void started();
    /// For the owner of records that disagree with each other, as they were read at the start: the state is refused
    /// as one with a record of the wrong shape is.
    [[noreturn]] void refuseRecords(const std::string& field, std::string_view expected) const {
        failToRead(field, expected);
    }

    /// One request, one run of the timers or one dropped connection, whose changes are committed together at
    /// its end (saved_turn.h).
    class Turn;

    /// Tells whether every change of the turn is saved, once it is committed at the turn's end, in the order asked;
    /// outside a turn at once, after committing. A reply or push goes out through it.
    void whenSaved(std::function<void(bool saved)> tell);
    /// What memory holds beside the kept sections because of the turn's change (a seat, a room, a role in play, a
    /// timer) is undone with it: `undo` runs, the latest first, when the turn is refused, and is forgotten once the
    /// turn ends otherwise. Outside a turn it is forgotten at once.
    void undoneWith(std::function<void()> undo) {
        if (turns_ > 0 && !undoing_) undos_.push_back(std::move(undo));
    }
    /// Records that memory alone holds, such as the lobbies that wait for players: set back to how they stood at the
    /// start of a turn that is refused. They are copied at the start of every turn, so they are to be small.
    template <class Records>
    void follow(Records& records) {
        auto before = std::make_shared<Records>(records);
        followed_.push_back({[&records, before] { *before = records; }, [&records, before] { records = *before; }});
    }
    /// For a handler that failed midway: the turn is refused whole at its end, as a refused commit is.
    void refuseTurn() {
        if (turns_ > 0) refused_ = true;
    }
    /// Outside a turn: commits what has changed. True when every change is saved; one that could not be is undone.
    bool saveChanges();
    /// What the database said when saving last failed.
    const std::string& lastProblem() const { return lastProblem_; }

    /// Changes that may wait for the next commit, such as balances that move with every shot; and what a shot wins
    /// besides them, which may not (saved_turn.h).
    class Batch;
    class Claim;

    /// Commits whatever batches left, at once or, inside a turn, at its end. False when not every change is saved now.
    /// A spell of failing saves ends with one between which and the one before every commit worked.
    bool save();
    /// The same at the end, which also compares every kept map whole, and leaves the file whole without its log.
    bool saveLast();

    /// For tests: after every commit, as at the end of every turn that tells of its changes, what is committed (with
    /// what batches left) is compared with what a last save would write, and an error names the section and key of an
    /// item that changed unnoted.
    static inline bool checksEveryChange = false;
    /// For tests: the file may not grow beyond its pages now, as if the disk were full.
    void limitToCurrentSize();
    void lift();

private:
    /// How a section is laid out in its table.
    enum class Shape { map, list, value };

    /// What a commit does with a section (kept_section.h).
    struct Section;
    /// The statements of a section's table (saved_tables.h).
    class Table;

    template <class Records>
    class KeptSection;

    static void checkName(const std::string& section);
    [[noreturn]] void failToRead(const std::string& field, std::string_view expected) const;
    void addSection(const std::string& section, std::unique_ptr<Section> content);
    /// What a commit did.
    struct Outcome {
        /// Whether there was a change of the turn's own, rather than only what batches left.
        bool own = false;
        bool failed = false;
    };
    /// Commits what the turn changed, with what batches left; only what batches left when `held`. On failure the
    /// caller undoes what the turn changed. Unless `mayWait`, the commit waits for no lock.
    Outcome commit(bool held, bool mayWait = true);
    void beginTurn();
    void endTurn();
    /// Of a refused turn: what memory holds beside the sections is undone, and then whatever the turn changed.
    void undoTurn();
    void undoSections();
    /// After a save: a spell of failing saves ends.
    void saved(bool failed);
    /// For tests: every record is what it was saved as, or what a batch left.
    void checkNoted();
    /// The start, with the state's lock held.
    void start(const std::string& earlierPath);
    Database& database();
    void openDatabase(bool mayMake);
    /// Opens a copy of the file and its log, checked, to read the records from: a file refused at the start is
    /// left as it was, log and all, for whoever mends it.
    void openToRead();
    /// Fails on a table, index, trigger or view that the server did not make, and on a table that it made but that
    /// is gone.
    void checkTables();
    /// After the records are read: the file itself, in place of its copy.
    void openToWrite();
    void readEarlierState();
    void takeInEarlierState();
    /// The JSON of the earlier version's section that this version keeps none of, to be kept until one does.
    std::optional<Json> leftOver(const std::string& section);

    std::string path_;
    /// Where the earlier version's files are, if they are read: `path_`, or what the state was taken in from.
    std::string earlierPath_;
    /// Held while the server runs, so that no other one keeps the same state: the locks beside the state (and
    /// beside an earlier one that is taken in), and the file itself.
    std::vector<StateLock> locks_;
    std::optional<StateLock> fileLock_;
    /// The folder of the copy that the records are read from at the start.
    ScratchFolder readCopy_;
    std::unique_ptr<Database> database_;
    /// Counts the databases opened and the commits rolled back, whose tables may be gone: the statements made before
    /// it last changed are made again.
    std::uint64_t generation_ = 0;
    /// Of the database that is ready to write, made once.
    std::optional<Statement> begin_;
    std::optional<Statement> commit_;
    bool readyToWrite_ = false;
    /// The state of an earlier version, read but not yet taken in.
    std::optional<Json> earlier_;
    /// Where the earlier journal set each section, and each item of a map, by line.
    std::map<std::string, std::size_t> journalLines_;
    std::map<std::string, std::unique_ptr<Section>> sections_;
    int batching_ = 0;
    int turns_ = 0;
    /// What tells of the turn's changes, to be told whether they are saved.
    std::vector<std::function<void(bool saved)>> waiting_;
    /// What undoes the turn's changes to what memory alone holds.
    std::vector<std::function<void()>> undos_;
    struct Followed {
        std::function<void()> take;
        std::function<void()> restore;
    };
    std::vector<Followed> followed_;
    /// Whether the turn is refused whatever its commit does; whether a refused turn is being undone.
    bool refused_ = false;
    bool undoing_ = false;
    /// Whether the turn ends with a save.
    bool saving_ = false;
    /// Since saving failed; since the save before, whether a commit wrote and whether one failed.
    bool failing_ = false;
    bool wroteSinceSave_ = false;
    bool failedSinceSave_ = false;
    std::string lastProblem_;
    /// Whether the commit failed on a record that breaks the rules of what is read, rather than in the database.
    bool brokeRule_ = false;

    template <class Records>
    friend class KeptSection;
};

}  // namespace reef::server

// The parts of the class, each in a file of its own, in this order: a section keeps its records in a table.
#include "server/saved_turn.h"

#include "server/saved_tables.h"

#include "server/kept_section.h"
