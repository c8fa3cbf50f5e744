#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "server/record_json.h"

namespace reef::server {

/// What the server remembers across restarts: one JSON file with a section for each set of records. The owners of the
/// records just change them. Before a reply or push that tells of a change leaves, the change goes to a journal beside
/// the file, which is folded into the file within a second and at the server's end; a start reads both.
class SavedState {
public:
    /// Fails on a file that is there but cannot be read, which must not be overwritten. No path keeps no file.
    explicit SavedState(std::string path);
    ~SavedState();
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

    /// Fills `records` from their section, if there is one, and saves them there from now on. See record_json.h for
    /// the types that can be kept. A section of the wrong shape fails, naming its first wrong field, and leaves the
    /// file as it is.
    template <class Records>
    void keep(const std::string& section, Records& records) {
        if (const auto wrong = readSavedRecord(document_[section], records)) {
            failToRead(section + wrong->path, wrong->expected);
        }
        addSection(section, std::make_unique<KeptSection<Records>>(records));
    }

    /// How many changes could not be saved so far.
    using Mark = std::uint64_t;
    Mark mark() const { return refused_; }
    /// Writes what has changed since it last looked to the journal, so that whatever tells of it may leave. True when
    /// every change made since the mark is saved.
    bool isSaved(Mark since);
    /// False when saving fails, as tried now, so that a change would not be saved: the journal cannot be opened, or
    /// the file cannot be written after an earlier failure.
    bool canChange();

    /// While one lives, changes are left for the next `save`, or for the next record that the journal takes: for
    /// balances that move with every shot.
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

    /// Replaces the file, if anything has changed, so that after a crash it is wholly old or wholly new, and empties
    /// the journal. False when the file does not hold every change now.
    bool save();

private:
    struct Section {
        virtual ~Section() = default;
        virtual Json whole() const = 0;
        /// What has changed since the last call, or null: {"set": {key: item}, "dropped": [key]} for a map,
        /// {"at": [[index, item]], "size": size} for a vector, and {"whole": records} for anything else.
        virtual Json changes() = 0;
    };

    template <class Records>
    class KeptSection final : public Section {
    public:
        explicit KeptSection(Records& records) : records_(records), seen_(records) {}

        Json whole() const override { return recordJson(records_); }

        Json changes() override {
            if constexpr (RecordMap<Records>) {
                Json set = Json::object();
                Json dropped = Json::array();
                // Both are in the order of their keys, so one walk finds what came, went and changed.
                const auto before = seen_.key_comp();
                auto seen = seen_.begin();
                for (const auto& [key, item] : records_) {
                    for (; seen != seen_.end() && before(seen->first, key); seen = seen_.erase(seen)) {
                        dropped.push(recordJson(seen->first).asString());
                    }
                    const bool isKnown = seen != seen_.end() && !before(key, seen->first);
                    if (isKnown && sameRecord(seen->second, item)) {
                        ++seen;
                        continue;
                    }
                    set.set(recordJson(key).asString(), recordJson(item));
                    if (isKnown) {
                        (seen++)->second = item;
                    } else {
                        seen_.emplace_hint(seen, key, item);
                    }
                }
                for (; seen != seen_.end(); seen = seen_.erase(seen)) dropped.push(recordJson(seen->first).asString());
                if (set.empty() && dropped.empty()) return {};
                return Json::object({{"set", std::move(set)}, {"dropped", std::move(dropped)}});
            } else if constexpr (requires { records_[0]; }) {
                Json at = Json::array();
                const std::size_t common = std::min(seen_.size(), records_.size());
                for (std::size_t index = 0; index < records_.size(); ++index) {
                    if (index < common && sameRecord(seen_[index], records_[index])) continue;
                    at.push(Json::array({Json(index), recordJson(records_[index])}));
                    if (index < common) seen_[index] = records_[index];
                }
                if (at.empty() && seen_.size() == records_.size()) return {};
                seen_.erase(seen_.begin() + static_cast<std::ptrdiff_t>(common), seen_.end());
                seen_.insert(seen_.end(), records_.begin() + static_cast<std::ptrdiff_t>(common), records_.end());
                return Json::object({{"at", std::move(at)}, {"size", records_.size()}});
            } else {
                if (sameRecord(seen_, records_)) return {};
                seen_ = records_;
                return Json::object({{"whole", recordJson(records_)}});
            }
        }

    private:
        Records& records_;
        /// The records as they were last looked at.
        Records seen_;
    };

    [[noreturn]] void failToRead(const std::string& field, std::string_view expected) const;
    void addSection(const std::string& section, std::unique_ptr<Section> content);
    /// Every section's changes by its name; empty when nothing has changed.
    Json changes();
    void readJournal();
    /// Opens the journal where it is closed, cut to its whole records.
    bool openJournal();
    /// Closes it where it cannot be cut.
    bool keepJournalTo(std::uint64_t bytes);
    bool appendToJournal(std::string_view record);
    std::string journalRecord(Json changes) const;
    /// The line of the journal that a field read from it comes from.
    std::optional<std::size_t> journalLineOf(const std::string& field) const;
    void resetJournal();
    void startFailing(std::string_view reason);

    std::string path_;
    std::string journalPath_;
    Json document_ = Json::object();
    std::string savedText_;
    std::map<std::string, std::unique_ptr<Section>> sections_;
    /// The journal's records carry it, and the file names the last one that it holds.
    std::int64_t generation_ = 1;
    int journal_ = -1;
    /// Of records whole and on disk. An open journal is that long.
    std::uint64_t journalBytes_ = 0;
    /// The records of what batches changed, which go before the next record that the journal takes.
    std::string heldBack_;
    /// Where the journal set each section, and each item of a map, that it was read with, by line.
    std::map<std::string, std::size_t> journalLines_;
    Mark refused_ = 0;
    int batching_ = 0;
    /// Since a change could not be saved, and until the file could be written again.
    bool failing_ = false;
};

}  // namespace reef::server
