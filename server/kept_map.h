#pragma once

#include <functional>
#include <map>
#include <set>
#include <utility>

namespace reef::server {

/// A map of saved records that notes which keys it hands out for change, so that saving looks only at those: reading
/// through a const map notes nothing, and whatever gives a mutable item or iterator notes its key. A walk over the
/// mutable map, which could change any item, notes them all.
template <class Key, class Item, class Compare = std::less<>>
class KeptMap {
public:
    using Plain = std::map<Key, Item, Compare>;
    using key_type = Key;
    using mapped_type = Item;
    using value_type = typename Plain::value_type;
    using key_compare = typename Plain::key_compare;
    using size_type = typename Plain::size_type;
    using iterator = typename Plain::iterator;
    using const_iterator = typename Plain::const_iterator;

    KeptMap() = default;
    KeptMap(std::initializer_list<value_type> items) : items_(items), all_(true) {}

    // What reads only.
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    auto rbegin() const { return items_.rbegin(); }
    auto rend() const { return items_.rend(); }
    const_iterator find(const auto& key) const { return items_.find(key); }
    const Item& at(const auto& key) const { return items_.at(key); }
    bool contains(const auto& key) const { return items_.contains(key); }
    size_type count(const auto& key) const { return items_.count(key); }
    size_type size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const_iterator lower_bound(const auto& key) const { return items_.lower_bound(key); }
    const_iterator upper_bound(const auto& key) const { return items_.upper_bound(key); }
    key_compare key_comp() const { return items_.key_comp(); }
    const Plain& plain() const { return items_; }

    // What may change an item.
    Item& operator[](const Key& key) {
        touch(key);
        return items_[key];
    }
    Item& at(const auto& key) {
        touch(key);
        return items_.at(key);
    }
    iterator find(const auto& key) {
        const auto found = items_.find(key);
        if (found != items_.end()) touch(found->first);
        return found;
    }
    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        touch(key);
        return items_.try_emplace(key, std::forward<Args>(args)...);
    }
    template <class... Args>
    std::pair<iterator, bool> emplace(const Key& key, Args&&... args) {
        touch(key);
        return items_.emplace(key, std::forward<Args>(args)...);
    }
    std::pair<iterator, bool> insert(value_type item) {
        touch(item.first);
        return items_.insert(std::move(item));
    }
    template <class Value>
    std::pair<iterator, bool> insert_or_assign(const Key& key, Value&& value) {
        touch(key);
        return items_.insert_or_assign(key, std::forward<Value>(value));
    }
    size_type erase(const Key& key) {
        touch(key);
        return items_.erase(key);
    }
    iterator erase(const_iterator at) {
        touch(at->first);
        return items_.erase(at);
    }
    iterator erase(iterator at) {
        touch(at->first);
        return items_.erase(at);
    }
    void clear() {
        all_ = true;
        items_.clear();
    }
    iterator begin() {
        all_ = true;
        return items_.begin();
    }
    /// Only for comparing: what is before it comes from `begin`, which notes it.
    iterator end() { return items_.end(); }
    iterator lower_bound(const auto& key) {
        all_ = true;
        return items_.lower_bound(key);
    }
    iterator upper_bound(const auto& key) {
        all_ = true;
        return items_.upper_bound(key);
    }

    /// Notes a key whose item is changed through a reference kept from earlier.
    void touch(const Key& key) {
        if (!all_) touched_.insert(key);
    }

    /// Notes a key at every look until as many `unwatch` calls: for an item that others change through a reference
    /// that they hold, such as a role in play.
    void watch(const Key& key) {
        ++watched_[key];
        touched_.insert(key);
    }
    void unwatch(const Key& key) {
        if (const auto found = watched_.find(key); found != watched_.end() && --found->second == 0) {
            watched_.erase(found);
        }
    }

    /// For saving: the keys noted since the last `forgetTouched`, or all of them.
    bool touchedAll() const { return all_; }
    const std::set<Key, Compare>& touched() const { return touched_; }
    void forgetTouched() {
        all_ = false;
        touched_.clear();
        for (const auto& [key, count] : watched_) touched_.insert(key);
    }
    /// For saving, which notes what it changes itself.
    Plain& untouched() { return items_; }

    bool operator==(const KeptMap& other) const { return items_ == other.items_; }

private:
    Plain items_;
    std::set<Key, Compare> touched_;
    std::map<Key, int, Compare> watched_;
    bool all_ = false;
};

}  // namespace reef::server
