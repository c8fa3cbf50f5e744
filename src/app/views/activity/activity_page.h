#pragma once

#include <map>
#include <string>
#include <string_view>

#include "app/views/view_base.h"
#include "engine/base/error.h"

namespace reef {

/// A page of a window with tabs: made with its table row when its tab is first chosen, and told when the window
/// closes. Its size is that of its layout.
class ActivityPage : public ViewBase {
public:
    using ViewBase::ViewBase;

    /// Runs as the window that holds the page leaves the scene; pages that keep a step log send it here.
    virtual void closeTheView() {}

protected:
    /// Takes the layout's size as the page's own.
    void fitToLayout() {
        if (Node* layout = getUINode()) setSize(layout->size());
    }
};

/// The pages that windows of one kind can show, by the `viewName` of their rows. Each page registers itself from its
/// own file, so that a new page needs no change to the window:
///
///     const PageRegistration<ActivityBag, ActivityRow> page{"activity_bag"};
template <class Row>
class PageFolder {
public:
    using Factory = Ref<ActivityPage> (*)(const Row& row);

    /// A name that two pages claim is a fault of the build, found as it starts.
    void add(std::string_view viewName, Factory factory) {
        if (!factories_.emplace(viewName, factory).second) fail("the page {} is registered twice", viewName);
    }
    bool has(std::string_view viewName) const { return factories_.contains(std::string(viewName)); }
    /// Fails, naming the page, when the folder has none of that name.
    Ref<ActivityPage> create(const Row& row) const {
        const auto found = factories_.find(row.viewName);
        if (found == factories_.end()) fail("there is no page {}", row.viewName);
        return found->second(row);
    }

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

struct ActivityRow;
struct DailySignConfigRow;

/// The pages of the activity centre.
PageFolder<ActivityRow>& activityPages();
/// The pages of the second welfare window, which are not those of the centre.
PageFolder<DailySignConfigRow>& dailyWelfarePages();

template <class Row>
PageFolder<Row>& pageFolder();
template <>
inline PageFolder<ActivityRow>& pageFolder<ActivityRow>() {
    return activityPages();
}
template <>
inline PageFolder<DailySignConfigRow>& pageFolder<DailySignConfigRow>() {
    return dailyWelfarePages();
}

/// Makes a page known to the folder of its row type. The page takes the row in its constructor.
template <class Page, class Row>
class PageRegistration {
public:
    explicit PageRegistration(std::string_view viewName) { pageFolder<Row>().add(viewName, &make); }

private:
    static Ref<ActivityPage> make(const Row& row) { return create<Page>(row); }
};

}  // namespace reef
