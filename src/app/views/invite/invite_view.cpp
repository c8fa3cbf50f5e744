/*
 * Builds the invitation view out of content panels and a bar of tab buttons, then keeps the panels
 * up to date from the model. onCreate makes the panels, lists the tabs to offer, builds their
 * buttons and selects the first, in that order, since selecting needs both the panel and the
 * button of each tab. Data comes back through model events, which are listened for before the
 * first requests go out. The player's steps are written to a second controller's model along the
 * way, and that controller is told to record them when the view exits.
 */
#include <memory>
#include <optional>
#include <vector>

#include "app/controllers/buried_ctrl.h"
#include "app/controllers/invite_ctrl.h"
#include "app/utils/lang.h"
#include "app/views/invite/invite_tabs.h"
#include "app/views/view_registry.h"
#include "engine/ui/button.h"

namespace reef {
namespace {

using Step = BuriedConst::invite_friend;

constexpr float TAB_GAP = 5;

/// The friend invitation, in up to three tabs. A player who was invited already has no tab for naming an inviter.
class InviteView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "invite_friend_view";

    InviteView() : ViewBase(LAYOUT_NAME) {}

private:
    // content points into one of the view's optionals, so those must not be emplaced again or
    // reset while tabs_ is in use. button stays null until addTabs fills it.
    struct Tab {
        std::string_view nameKey;
        InviteTab* content;
        int step;
        Widget* button = nullptr;
    };

    void onCreate() override {
        updateLayoutSize();
        enableMask(true);
        setModel(ctrl_->getModel());
        const bool isInvited = ctrl_->getModel().getInviteStatus();
        record(Step::CLICK_ICON);
        const auto recordStep = [this](int step) { record(step); };
        play_.emplace(child("content1_layout"), recordStep);
        // The panel is made even for an invited player, because the award event below dereferences
        // it. Without a tab of its own it would never be hidden by select, so it is hidden here.
        play_->hideMyView();
        recharge_.emplace(child("content2_layout"), recordStep);
        rank_.emplace(child("content3_layout"));
        tabs_.push_back({"INVITE_TAB_INVITE", &*recharge_, Step::INVITE});
        if (!isInvited) tabs_.push_back({"INVITE_TAB_BE_INVITED", &*play_, Step::BE_INVITE});
        tabs_.push_back({"INVITE_TAB_RANK", &*rank_, Step::RANK});
        addTabs();
        select(0);
        child<Button>("close_btn").onTap([this] {
            record(Step::CLOSE);
            close();
        });
        addModelEvent(InviteModel::EVENT_RANK_INFO, [this](const auto& ranking) { rank_->updateRankData(ranking); });
        addModelEvent(InviteModel::EVENT_ORDER_INFO,
                      [this](const auto& orders) { recharge_->updateOrderInfo(orders); });
        addModelEvent(InviteModel::EVENT_COPY_INFO, [this](const auto& text) { recharge_->updateCopyInfo(text); });
        addModelEvent(InviteModel::EVENT_INVITE_AWARD, [this] { play_->updateInviteAward(); });
        addModelEvent(InviteModel::EVENT_INVITE_GIFT, [this](const std::string& orderId) {
            ctrl_->getOrderInfo();
            recharge_->updateInviteGift(orderId);
        });
        ctrl_->getRankInfo();
        ctrl_->getOrderInfo();
    }

    void onExit() override {
        steps_->behaviorRecord();
        ViewBase::onExit();
    }

    void addTabs() {
        auto& model = child<Widget>("tab_layout");
        model.setVisible(false);
        auto& bar = child<Widget>("tabs_layout");
        for (std::size_t index = 0; index < tabs_.size(); ++index) {
            Widget& tab = bar.addCopy(model);
            tab.setVisible(true);
            tab.setName("tab_" + std::to_string(index + 1));
            // Tabs run downwards from the model's place. With a model 60 high, the second stands
            // 65 below it and the third 130.
            tab.setPosition(model.position() - Vec2{0, static_cast<float>(index) * (model.size().height + TAB_GAP)});
            tab.child<Text>("tab_txt").setText(_LANG(tabs_[index].nameKey));
            tab.child<Widget>("tab_btn").onTap([this, index] {
                // Tapping the open tab again does nothing, so a step is recorded only for a real
                // change; the first select in onCreate records none either.
                if (index == selected_) return;
                select(index);
                record(tabs_[index].step);
            });
            tabs_[index].button = &tab;
        }
    }

    void select(std::size_t index) {
        selected_ = index;
        for (std::size_t other = 0; other < tabs_.size(); ++other) {
            const bool isSelected = other == index;
            tabs_[other].button->child("select_img").setVisible(isSelected);
            tabs_[other].button->child("normal_img").setVisible(!isSelected);
            if (isSelected) {
                tabs_[other].content->showMyView();
            } else {
                tabs_[other].content->hideMyView();
            }
        }
    }

    void record(int step) const { steps_->getModel().setDataByIdAndVal(step); }

    const std::shared_ptr<InviteCtrl> ctrl_ = controller<InviteCtrl>();
    const std::shared_ptr<BuriedCtrl> steps_ = makeController<BuriedCtrl>(BuriedConst::idList::INVITE_FRIEND);
    std::optional<PlayView> play_;
    std::optional<RechargeView> recharge_;
    std::optional<RankView> rank_;
    std::vector<Tab> tabs_;
    std::size_t selected_ = 0;
};

const ViewRegistration<InviteView> registration{INVITE_VIEW};

}  // namespace
}  // namespace reef
