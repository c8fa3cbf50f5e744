/*
 * Shows one notice at a time, chosen by a row of tabs built once from a copy of the login model's
 * notices. The first tab and every later tab change go through handleTab, which sets the checks
 * and calls updateContent only for a new index. With no notices there are no tabs, and txtNoNotice
 * takes the panel's place.
 */
#include <algorithm>

#include "app/controllers/login_ctrl.h"
#include "app/views/common_view/html_label.h"
#include "app/views/login/reading_view.h"
#include "app/views/view_registry.h"
#include "engine/ui/check_box.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

/// The operator's notices as they stood when it was opened, a tab for each.
class AnnouncementView : public ReadingView {
public:
    explicit AnnouncementView(ReadingParams params)
        : ReadingView(std::move(params), "ANNOUNCEMENT_TITLE", "announcement_view") {}

private:
    void onCreate() override {
        // Copied because the tabs keep indexes into this list, which must not shift while the view
        // is open.
        if (const auto& info = modelOf<LoginCtrl>().getNoticeInfo()) notices_ = info->announce;
        child("pnlNotice").setVisible(!notices_.empty());
        child("txtNoNotice").setVisible(notices_.empty());
        initTab();
    }

    void initTab() {
        for (std::size_t index = 0; index < notices_.size(); ++index) {
            auto& tab = static_cast<CheckBox&>(child<ListView>("listTab").addCopy(child<CheckBox>("tabItem")));
            tab.setName("noticeTab");
            tab.child<Text>("txtTab").setText(notices_[index].title);
            tab.onChange([this, index](bool) { handleTab(index); });
            tabs_.push_back(&tab);
        }
        // current_ is still empty, so index 0 counts as a change and the first notice is drawn.
        if (!notices_.empty()) handleTab(0);
    }

    void handleTab(std::size_t index) {
        // Sets each check anew, which also checks the current tab again if a tap has just cleared
        // it.
        for (CheckBox* tab : tabs_) tab->setSelected(tab == tabs_[index]);
        if (std::exchange(current_, index) != index) updateContent(notices_[index]);
    }

    void updateContent(const Notice& notice) {
        child<Text>("txtTitle").setText(notice.title);
        auto& body = child<HTMLLabel>("txtContent");
        body.setString(notice.content);
        auto& page = child<ScrollView>("listContent");
        page.setContentSize({page.size().width, std::max(page.contentSize().height, body.size().height)});
        page.content().layOut();
        // Otherwise a new notice would open at the place where the last one was scrolled to.
        page.scrollToStart();
    }

    std::vector<Notice> notices_;
    std::vector<CheckBox*> tabs_;
    std::optional<std::size_t> current_;
};

const ViewRegistration<AnnouncementView, ReadingParams> registration{ANNOUNCEMENT_VIEW};

}  // namespace
}  // namespace reef
