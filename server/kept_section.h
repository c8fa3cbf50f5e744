#pragma once

// A part of saved_state.h, which includes it at its end: include that instead.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "server/record_json.h"

// How a section of the saved state follows its records: what changed, what is written, committed and undone.

namespace reef::server {

template <class T>
concept KeptRecordMap = requires(T& records) {
    records.touched();
    records.untouched();
};

/// What a commit does with a section of records, whatever their shape.
struct SavedState::Section {
    virtual ~Section() = default;
    /// Notes what changed since the last look as changed by the turn. True when the turn changed anything.
    virtual bool collect() = 0;
    /// Whether batches left changes to be written.
    virtual bool holds() const = 0;
    /// Writes what the turn and batches changed; the reason when the database refuses.
    virtual std::optional<std::string> write() = 0;
    /// After the commit: what was written is what was committed.
    virtual void committed() = 0;
    /// After a failed commit: what the turn changed is undone.
    virtual void undo() = 0;
    /// At a batch's end: what changed is left for the next commit.
    virtual void hold() = 0;
    /// The same for what a map noted, at the end of a turn that tells nobody; any other section is looked at whole
    /// by the next commit.
    virtual void holdNoted() = 0;
    /// The first key, or position, whose record differs from what was committed or left by batches.
    virtual std::optional<std::string> unnoted() = 0;
    virtual void changedWhole() = 0;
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

    bool collect() override {
        if constexpr (KeptRecordMap<Records>) {
            for (const auto& key : touchedKeys()) {
                if (sameItem(itemOf(records_.plain(), key), baseOf(key))) {
                    changed_.erase(key);
                } else {
                    changed_.insert(key);
                }
            }
            records_.forgetTouched();
            return !changed_.empty();
        } else {
            changed_ = changed_ || whole_ || !sameRecord(records_, base());
            return changed_;
        }
    }

    bool holds() const override {
        if constexpr (KeptRecordMap<Records>) {
            return !held_.empty();
        } else {
            return held_.has_value();
        }
    }

    std::optional<std::string> write() override {
        if constexpr (KeptRecordMap<Records>) {
            // What the turn changed is written as it stands now, however it was changed since its key was noted.
            for (const auto& key : changed_) {
                if (auto problem = put(key, itemOf(records_.plain(), key))) return problem;
            }
            for (const auto& [key, item] : held_) {
                if (changed_.contains(key)) continue;
                if (auto problem = put(key, item ? &*item : nullptr)) return problem;
            }
            return std::nullopt;
        } else {
            if (!changed_ && !held_) return std::nullopt;
            return writeWhole();
        }
    }

    void committed() override {
        if constexpr (KeptRecordMap<Records>) {
            for (const auto& key : changed_) settle(key, itemOf(records_.plain(), key));
            for (auto& [key, item] : held_) {
                if (!changed_.contains(key)) settle(key, item ? &*item : nullptr);
            }
            changed_.clear();
        } else if (changed_ || held_) {
            seen_ = records_;
            changed_ = false;
        }
        held_ = {};
        whole_ = false;
    }

    void undo() override {
        if constexpr (KeptRecordMap<Records>) {
            auto& items = records_.untouched();
            for (const auto& key : changed_) {
                if (const Item* before = baseOf(key)) {
                    items.insert_or_assign(key, *before);
                } else {
                    items.erase(key);
                }
            }
            changed_.clear();
        } else if (changed_) {
            records_ = base();
            changed_ = false;
        }
    }

    void hold() override {
        if constexpr (KeptRecordMap<Records>) {
            for (const auto& key : touchedKeys()) {
                if (changed_.contains(key)) continue;  // It is the turn's, and committed with it.
                const auto* now = itemOf(records_.plain(), key);
                if (sameItem(now, baseOf(key))) continue;
                if (now && faultOf(key, *now)) {
                    // It could never be committed, and would hold up every commit after it.
                    warn("{} is not kept: {}", path(key), *faultOf(key, *now));
                    if (const Item* before = baseOf(key)) {
                        records_.untouched().insert_or_assign(key, *before);
                    } else {
                        records_.untouched().erase(key);
                    }
                    continue;
                }
                held_.insert_or_assign(key, now ? std::optional(*now) : std::nullopt);
            }
            records_.forgetTouched();
        } else if (!changed_ && !sameRecord(records_, base())) {
            if (const auto fault = wholeFault()) {
                warn("{} is not kept: {}", table_.name(), *fault);
                records_ = base();
                return;
            }
            held_ = records_;
        }
    }

    void holdNoted() override {
        if constexpr (KeptRecordMap<Records>) hold();
    }

    std::optional<std::string> unnoted() override {
        if constexpr (KeptRecordMap<Records>) {
            for (const auto& key : differingKeys()) {
                if (!changed_.contains(key)) return recordJson(key).asString();
            }
        } else if (!changed_ && !sameRecord(records_, base())) {
            if constexpr (shapeOf() == Shape::list) {
                const auto& before = base();
                auto now = records_.begin();
                std::size_t position = 0;
                for (auto earlier = before.begin(); now != records_.end() && earlier != before.end();
                     ++now, ++earlier, ++position) {
                    if (!sameRecord(*now, *earlier)) break;
                }
                return std::to_string(position);
            }
            return table_.name();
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
        if (records_.touchedAll()) return differingKeys();
        return {records_.touched().begin(), records_.touched().end()};
    }
    /// Writes an item, or drops it where there is none, unless it is as committed.
    std::optional<std::string> put(const KeyOf& key, const Item* item) {
        if (sameItem(item, itemOf(seen_, key))) return std::nullopt;
        if (item) {
            if (auto fault = faultOf(key, *item)) {
                state_.brokeRule_ = true;
                return fault;
            }
        }
        const std::string keyText = recordJson(key).asString();
        return item ? table_.put(keyText, 0, textOf(*item)) : table_.drop(keyText);
    }
    /// After the commit: the item, or none, is what was committed.
    void settle(const KeyOf& key, const Item* item) {
        if (item) {
            seen_.insert_or_assign(key, *item);
        } else {
            seen_.erase(key);
        }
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

    /// Of a section that is not a kept map: as a batch left it, or as committed.
    const Plain& base() const { return held_ ? *held_ : seen_; }
    std::string path(const KeyOf& key) const { return fmt::format("{}.{}", table_.name(), recordJson(key).asString()); }
    /// Where an item breaks the rules that the start applies to what it reads, and how: the server never writes what
    /// it would refuse.
    std::optional<std::string> faultOf(const KeyOf& key, const Item& item) const {
        if (const auto wrong = savedRecordFault(item)) {
            return fmt::format("{}{} should be {}", path(key), wrong->path, wrong->expected);
        }
        if (!holdsItsKey(item, key)) return fmt::format("{} should be a record that holds its own key", path(key));
        return std::nullopt;
    }
    /// The same for a section that is not a kept map, as it stands.
    std::optional<std::string> wholeFault() const {
        const auto wrong = savedRecordFault(records_);
        if (!wrong) return std::nullopt;
        return fmt::format("{}{} should be {}", table_.name(), wrong->path, wrong->expected);
    }

    /// Of a section that is not a kept map: what differs from the committed records.
    std::optional<std::string> writeWhole() {
        if (auto fault = wholeFault()) {
            state_.brokeRule_ = true;
            return fault;
        }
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
    /// What the turn changed, to be committed at its end or undone: of a kept map its keys, whose items are written as
    /// they stand then.
    Changed changed_{};
    /// Whether the whole section is to be written, as after it came from an earlier version.
    bool whole_ = false;
    std::string text_;
};

}  // namespace reef::server
