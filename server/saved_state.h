#pragma once

#include <cstdint>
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

namespace reef::server {

template <class T>
concept KeptRecordMap = requires(T& records) {
    records.touched();
    records.untouched();
};

/// What the server remembers across restarts: a database file with a table for each set of records, a map's items
/// by key and a list's by position, each as JSON. The owners of the records just change them. Before a reply or push
/// that tells of a change leaves, the change is committed; a change whose commit fails is undone.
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

    /// How many changes could not be saved so far.
    using Mark = std::uint64_t;
    Mark mark() const { return refused_; }
    /// Commits what has changed since it last looked, so that whatever tells of it may leave. True when every change
    /// made since the mark is saved; a change that could not be is undone.
    bool isSaved(Mark since);
    /// False when saving fails, as tried now.
    bool canChange();

    /// While one lives, changes are left for the next `save`, or for the next change that is committed: for balances
    /// that move with every shot.
    class Batch {
    public:
        explicit Batch(SavedState& state) : state_(state) { ++state_.batching_; }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        SavedState& state_;
    };

    /// While one lives, a batch leaves nothing for later: for what a shot wins besides gold, such as a card or a prize,
    /// whose push must find it saved.
    class Claim {
    public:
        explicit Claim(SavedState& state) : state_(state), batching_(std::exchange(state.batching_, 0)) {}
        ~Claim() { state_.batching_ = batching_; }
        Claim(const Claim&) = delete;
        Claim& operator=(const Claim&) = delete;

    private:
        SavedState& state_;
        int batching_;
    };

    /// While one lives, a change whose commit fails is undone only at its end, and nothing is committed until then:
    /// for a step of the server, whose handlers may hold references to what an undo would drop.
    class Step {
    public:
        explicit Step(SavedState& state) : state_(state) { ++state_.stepping_; }
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        SavedState& state_;
    };

    /// Commits whatever batches left. False when not every change is saved now.
    bool save();
    /// The same at the end, which also compares every kept map whole, and leaves the file whole without its log.
    bool saveLast();

    /// For tests: every commit compares each kept map whole, and an error names an item that changed unnoted.
    static inline bool checksEveryChange = false;
    /// For tests: the file may not grow beyond its pages now, as if the disk were full.
    void limitToCurrentSize();
    void lift();

private:
    /// How a section is laid out in its table.
    enum class Shape { map, list, value };

    struct Section {
        virtual ~Section() = default;
        /// Finds what changed since the last look, to be written or undone.
        virtual void collect() = 0;
        /// Writes what changed since the last commit; the reason when the database refuses.
        virtual std::optional<std::string> write() = 0;
        /// After the commit: what was written is what was committed.
        virtual void committed() = 0;
        /// After a failed commit: what changed since the last commit, other than in a batch, is undone.
        virtual void undo() = 0;
        /// At a batch's end: what changed is left for the next commit.
        virtual void hold() = 0;
        /// For a kept map: the first key whose item differs from the committed one.
        virtual std::optional<std::string> unnoted() = 0;
        virtual void changedWhole() = 0;
        /// At the end of the server's step.
        virtual void stepEnded() = 0;
    };

    /// The statements of a section's table, made at its first write.
    class Table {
    public:
        Table(SavedState& state, std::string name, Shape shape)
            : state_(state), name_(std::move(name)), shape_(shape) {}
        std::optional<std::string> put(std::string_view key, std::int64_t position, const std::string& item);
        std::optional<std::string> drop(std::string_view key);
        /// Of a list: every position from this one on.
        std::optional<std::string> dropFrom(std::int64_t position);
        /// For reading: key or position, then the item's text.
        Statement rows();
        bool exists();
        const std::string& name() const { return name_; }
        Shape shape() const { return shape_; }

    private:
        std::optional<std::string> prepare();
        SavedState& state_;
        std::string name_;
        Shape shape_;
        std::optional<Statement> put_;
        std::optional<Statement> drop_;
        /// The `opened_` of the database that the statements were made for.
        std::uint64_t preparedFor_ = 0;
    };

    template <class Records>
    class KeptSection;

    static void checkName(const std::string& section);
    [[noreturn]] void failToRead(const std::string& field, std::string_view expected) const;
    void addSection(const std::string& section, std::unique_ptr<Section> content);
    /// Commits what changed; on failure undoes it and counts it refused.
    bool commit();
    /// Finds what changed, and undoes it.
    void undo();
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
    void startFailing(std::string_view reason);
    /// The JSON of the earlier version's section that this version keeps none of, to be kept until one does.
    std::optional<Json> leftOver(const std::string& section);

    std::string path_;
    /// Where the earlier version's files are, if they are read: `path_`, or what the state was taken in from.
    std::string earlierPath_;
    /// A lock on a state, held until its end.
    struct Lock {
        explicit Lock(int file) : file(file) {}
        Lock(Lock&& other) noexcept : file(std::exchange(other.file, -1)) {}
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        Lock& operator=(Lock&&) = delete;
        ~Lock();
        int file;
    };
    /// A folder that is removed with its end, or with a failed start.
    struct Scratch {
        Scratch() = default;
        Scratch(const Scratch&) = delete;
        Scratch& operator=(const Scratch&) = delete;
        ~Scratch() { clear(); }
        void clear();
        std::string path;
    };
    /// Gives up the last lock, of a state taken in elsewhere, with its file, which is no longer needed.
    static void letGo(std::vector<Lock>& locks, const std::string& path);
    /// Held while the server runs, so that no other one keeps the same state.
    std::vector<Lock> locks_;
    /// The folder of the copy that the records are read from at the start.
    Scratch readCopy_;
    std::unique_ptr<Database> database_;
    /// How many databases were opened so far, to tell one from the one before.
    std::uint64_t opened_ = 0;
    /// Of the database that is ready to write, made once.
    std::optional<Statement> begin_;
    std::optional<Statement> commit_;
    bool readyToWrite_ = false;
    /// The state of an earlier version, read but not yet taken in.
    std::optional<Json> earlier_;
    /// Where the earlier journal set each section, and each item of a map, by line.
    std::map<std::string, std::size_t> journalLines_;
    std::map<std::string, std::unique_ptr<Section>> sections_;
    Mark refused_ = 0;
    int batching_ = 0;
    int stepping_ = 0;
    /// Since a commit failed within a step, which undoes all since the last commit at its end.
    bool undoing_ = false;
    bool failing_ = false;

    template <class Records>
    friend class KeptSection;
};

/// The parts of a map's type, and stand-ins for what is not a map.
template <class T>
struct MapParts {
    struct Item {};
    using Key = int;
    using Compare = std::less<>;
};
template <RecordMap T>
struct MapParts<T> {
    using Item = typename T::mapped_type;
    using Key = typename T::key_type;
    using Compare = typename T::key_compare;
};

template <class Records>
class SavedState::KeptSection final : public SavedState::Section {
public:
    KeptSection(SavedState& state, const std::string& name, Records& records)
        : state_(state), table_(state, name, shapeOf()), records_(records), seen_(plainOf(records)) {}

    static constexpr Shape shapeOf() {
        if constexpr (RecordMap<Records>) return Shape::map;
        if constexpr (RecordList<Records>) return Shape::list;
        return Shape::value;
    }

    /// Fills the records from the table, or from what an earlier version left of them.
    void read() {
        if (!table_.exists()) {
            if (const auto left = state_.leftOver(table_.name())) {
                if (const auto wrong = readSavedRecord(*left, records_)) {
                    state_.failToRead(table_.name() + wrong->path, wrong->expected);
                }
                changedWhole();
            }
            return;
        }
        Statement rows = table_.rows();
        std::int64_t expectedPosition = 0;
        while (rows.step()) {
            const auto item = rows.text(1);
            if constexpr (shapeOf() == Shape::list) {
                const std::string field = fmt::format("{}.{}", table_.name(), rows.number(0));
                if (!rows.isWhole(0) || rows.number(0) != expectedPosition++) {
                    state_.failToRead(field, "at the position that follows the one before");
                }
                typename Records::value_type read{};
                readItem(field, item, read);
                records_.insert(records_.end(), std::move(read));
            } else {
                const auto key = rows.text(0);
                if (!key) state_.failToRead(table_.name(), "keyed by texts");
                const std::string field = fmt::format("{}.{}", table_.name(), *key);
                if constexpr (shapeOf() == Shape::map) {
                    using Key = typename Records::key_type;
                    Key parsed{};
                    if constexpr (std::is_integral_v<Key>) {
                        const auto number = parseNumber<Key>(*key);
                        if (!number || recordJson(*number).asString() != *key) {
                            state_.failToRead(field, "a whole number as its key");
                        }
                        parsed = *number;
                    } else {
                        parsed = Json(std::string(*key)).as<Key>();
                    }
                    auto& read = plainOf(records_)[parsed];
                    readItem(field, item, read);
                    if (!holdsItsKey(read, parsed)) state_.failToRead(field, "a record that holds its own key");
                } else {
                    if (*key != table_.name()) state_.failToRead(field, "the one row, named as its section");
                    readItem(field, item, records_);
                }
            }
        }
        seen_ = plainOf(records_);
        if constexpr (KeptRecordMap<Records>) records_.forgetTouched();
    }

    void collect() override {
        if constexpr (KeptRecordMap<Records>) {
            // A handler may change an item again after a push that committed it, through the reference that it
            // took: what a step touched is looked at by each commit until the step's end, and by the next one. A
            // walk over the map may have handed out any of them.
            if (state_.stepping_ > 0 && records_.touchedAll()) recentAll_ = true;
            const std::vector<KeyOf> keys = touchedKeys();
            if (state_.stepping_ > 0 && !recentAll_) recent_.insert(keys.begin(), keys.end());
            for (const auto& key : keys) {
                const auto* now = itemOf(records_.plain(), key);
                if (sameItem(now, baseOf(key))) {
                    if (!held_.contains(key)) pending_.erase(key);
                    continue;
                }
                pending_.insert_or_assign(key, now ? std::optional(*now) : std::nullopt);
                changedByRequest_.insert(key);
            }
            records_.forgetTouched();
            for (const auto& [key, item] : held_) pending_.try_emplace(key, item);
        } else {
            changedByRequest_ = changedByRequest_ || whole_ || !sameRecord(records_, held_ ? *held_ : seen_);
        }
    }

    std::optional<std::string> write() override {
        collect();
        if constexpr (KeptRecordMap<Records>) {
            for (const auto& [key, item] : pending_) {
                const Item* committed = itemOf(seen_, key);
                if (sameItem(item ? &*item : nullptr, committed)) continue;
                const std::string keyText = recordJson(key).asString();
                auto problem = item ? table_.put(keyText, 0, textOf(*item)) : table_.drop(keyText);
                if (problem) return problem;
            }
            return std::nullopt;
        } else {
            if (!changedByRequest_ && !held_) return std::nullopt;
            return writeWhole();
        }
    }

    void committed() override {
        if constexpr (KeptRecordMap<Records>) {
            for (auto& [key, item] : pending_) {
                if (item) {
                    seen_.insert_or_assign(key, std::move(*item));
                } else {
                    seen_.erase(key);
                }
            }
            pending_.clear();
            changedByRequest_.clear();
        } else if (changedByRequest_ || held_) {
            seen_ = records_;
            changedByRequest_ = false;
        }
        held_ = {};
        whole_ = false;
    }

    void undo() override {
        if constexpr (KeptRecordMap<Records>) {
            auto& items = records_.untouched();
            for (const auto& key : changedByRequest_) {
                if (const Item* before = baseOf(key)) {
                    items.insert_or_assign(key, *before);
                } else if (records_.keepsAddedItems) {
                    records_.touch(key);
                } else {
                    items.erase(key);
                }
            }
            pending_.clear();
            changedByRequest_.clear();
        } else if (changedByRequest_) {
            records_ = held_ ? *held_ : seen_;
            changedByRequest_ = false;
        }
    }

    void hold() override {
        if constexpr (KeptRecordMap<Records>) {
            for (const auto& key : touchedKeys()) {
                const auto* now = itemOf(records_.plain(), key);
                if (!sameItem(now, baseOf(key))) {
                    held_.insert_or_assign(key, now ? std::optional(*now) : std::nullopt);
                }
            }
            records_.forgetTouched();
        } else if (!sameRecord(records_, held_ ? *held_ : seen_)) {
            held_ = records_;
        }
    }

    void stepEnded() override {
        if constexpr (KeptRecordMap<Records>) {
            for (const auto& key : recent_) records_.touch(key);
            recent_.clear();
            if (std::exchange(recentAll_, false)) changedWhole();
        }
    }

    std::optional<std::string> unnoted() override {
        if constexpr (KeptRecordMap<Records>) {
            if (!held_.empty()) return std::nullopt;
            for (const auto& key : differingKeys()) return recordJson(key).asString();
        }
        return std::nullopt;
    }

    void changedWhole() override {
        if constexpr (KeptRecordMap<Records>) {
            records_.begin();  // Notes every key.
        } else {
            whole_ = true;
        }
    }

private:
    static auto& plainOf(Records& records) {
        if constexpr (KeptRecordMap<Records>) {
            return records.untouched();
        } else {
            return records;
        }
    }
    using Plain = std::remove_cvref_t<decltype(plainOf(std::declval<Records&>()))>;

    void readItem(const std::string& field, std::optional<std::string_view> text, auto& item) {
        const auto json = text ? Json::parse(*text) : std::nullopt;
        if (!json) state_.failToRead(field, "a record as JSON text");
        if (json->isNull() && !OptionalRecord<std::remove_cvref_t<decltype(item)>>) {
            state_.failToRead(field, "a record, not null");
        }
        if (const auto wrong = readSavedRecord(*json, item, SavedBy::database)) {
            state_.failToRead(field + wrong->path, wrong->expected);
        }
    }

    // For a kept map.
    using Item = typename MapParts<Plain>::Item;
    using KeyOf = typename MapParts<Plain>::Key;
    using Compare = typename MapParts<Plain>::Compare;

    static const Item* itemOf(const Plain& items, const KeyOf& key) {
        const auto found = items.find(key);
        return found == items.end() ? nullptr : &found->second;
    }
    static bool sameItem(const Item* a, const Item* b) { return a == b || (a && b && sameRecord(*a, *b)); }
    /// The item as it stands for what is not undone: as a batch left it, or as committed; none where it is not there.
    const Item* baseOf(const KeyOf& key) const {
        if (const auto found = held_.find(key); found != held_.end()) {
            return found->second ? &*found->second : nullptr;
        }
        return itemOf(seen_, key);
    }
    /// The keys that may have changed since the last look.
    std::vector<KeyOf> touchedKeys() const {
        if (records_.touchedAll() || recentAll_) return differingKeys();
        std::vector<KeyOf> keys(records_.touched().begin(), records_.touched().end());
        for (const auto& key : recent_) {
            if (!records_.touched().contains(key)) keys.push_back(key);
        }
        return keys;
    }
    /// Every key whose item differs from the one of the last look, found by walking both.
    std::vector<KeyOf> differingKeys() const {
        std::vector<KeyOf> keys;
        const Plain& now = records_.plain();
        for (const auto& [key, item] : now) {
            const Item* before = baseOf(key);
            if (!before || !sameRecord(*before, item)) keys.push_back(key);
        }
        for (const auto& [key, item] : seen_) {
            if (!now.contains(key)) keys.push_back(key);
        }
        for (const auto& [key, item] : held_) {
            if (item && !now.contains(key)) keys.push_back(key);
        }
        return keys;
    }

    /// The JSON of an item, in a buffer that each commit reuses.
    const std::string& textOf(const auto& item) {
        text_.clear();
        appendRecordJson(text_, item);
        return text_;
    }

    /// Of a section that is not a kept map: what differs from the committed records.
    std::optional<std::string> writeWhole() {
        if constexpr (shapeOf() == Shape::map) {
            for (const auto& [key, item] : records_) {
                const auto found = seen_.find(key);
                if (!whole_ && found != seen_.end() && sameRecord(found->second, item)) continue;
                if (auto problem = table_.put(recordJson(key).asString(), 0, textOf(item))) return problem;
            }
            for (const auto& [key, item] : seen_) {
                if (records_.contains(key)) continue;
                if (auto problem = table_.drop(recordJson(key).asString())) return problem;
            }
        } else if constexpr (shapeOf() == Shape::list) {
            std::size_t position = 0;
            auto before = seen_.begin();
            for (const auto& item : records_) {
                const bool same = !whole_ && before != seen_.end() && sameRecord(*before, item);
                if (before != seen_.end()) ++before;
                if (!same) {
                    if (auto problem = table_.put({}, static_cast<std::int64_t>(position), textOf(item))) {
                        return problem;
                    }
                }
                ++position;
            }
            if (auto problem = table_.dropFrom(static_cast<std::int64_t>(position))) return problem;
        } else {
            return table_.put(table_.name(), 0, textOf(records_));
        }
        return std::nullopt;
    }

    using Changed = std::conditional_t<KeptRecordMap<Records>, std::set<KeyOf, Compare>, bool>;
    using Held = std::conditional_t<KeptRecordMap<Records>, std::map<KeyOf, std::optional<Item>, Compare>,
                                    std::optional<Records>>;

    SavedState& state_;
    Table table_;
    Records& records_;
    /// The records as committed.
    Plain seen_;
    /// What batches changed, not yet committed: kept when a commit fails.
    Held held_{};
    /// What the commit under way writes, of a kept map.
    std::map<KeyOf, std::optional<Item>, Compare> pending_;
    /// What the commit under way may have to undo.
    Changed changedByRequest_{};
    /// What the step under way touched, of a kept map.
    std::set<KeyOf, Compare> recent_;
    bool recentAll_ = false;
    /// Whether the whole section is to be written, as after it came from an earlier version.
    bool whole_ = false;
    std::string text_;
};

}  // namespace reef::server
