/*
 * Sends the requests for red packets, online awards, daily tasks and the next-day gift. A claim
 * first waits for the server's success, then updates the model or shows the award. For online and
 * task awards the caller supplies the `AwardItem` to show, as the replies are not used for that.
 */
#include "app/controllers/activity_ctrl.h"
#include "app/controllers/on_success.h"
#include "app/protocol/morrow_gift.h"
#include "app/protocol/online_award.h"
#include "app/protocol/red_money.h"
#include "app/protocol/task.h"

namespace reef {

void ActivityCtrl::getRedPacketStatus() {
    request(M_RedMoney.getActivityStatus, onSuccess([this](int raining) {
                // Any value but 1 leaves the model as it is; this never ends a running rain.
                if (raining == 1) getModel().redPacketStart();
            }));
}

void ActivityCtrl::openBag() {
    request(M_RedMoney.openBag, onSuccess([this](const auto& packet) { getModel().setRedPacketData(packet); }));
}

void ActivityCtrl::getOnlineInfo() {
    request(M_OnlineAward.getInfo, onSuccess([this](const auto& info) { getModel().setOnlineInfo(info); }));
}

void ActivityCtrl::receiveOnlineAward(int stepId, AwardItem award) {
    request(M_OnlineAward.receiveAward, stepId, onSuccess([this, award = std::move(award)](const auto& info) {
                // The reply to a claim is the whole online record, so it replaces the old one
                // without a second request.
                getModel().setOnlineInfo(info);
                viewManager->showAwards({.awards = {award}});
            }));
}

void ActivityCtrl::getTaskList() {
    request(M_Task.getTaskList, onSuccess([this](const auto& list) { getModel().setDailyTasks(list); }));
}

void ActivityCtrl::receiveAward(int taskId, AwardItem award) {
    request(M_Task.receiveAward, taskId, onSuccess([this, taskId, award = std::move(award)] {
                getModel().receiveTaskAward(taskId);
                viewManager->showAwards({.awards = {award}});
            }));
}

void ActivityCtrl::receiveTotalAward(AwardItem award, std::string name) {
    request(M_Task.receiveTotalAward, onSuccess([this, award = std::move(award), name = std::move(name)] {
                // Here the award goes to the model along with the name, where the two claims above
                // call `viewManager` themselves.
                getModel().receiveTotalAward(name, award);
            }));
}

void ActivityCtrl::getMorrowGiftInfo() {
    request(M_MorrowGift.getInfo, [this](const auto& result) {
        if (result.ok()) getModel().setMorrowGiftInfo(result.data);
    });
}

void ActivityCtrl::getMorrowGift(std::function<void()> afterRefusal) {
    const auto claimed = onSuccess([this](const auto& gift) {
        viewManager->showAwards({.awards = AwardItem::listOf(gift.awardList)});
        // The claim moves the series on; only a new record tells the openers that this gift is taken.
        getMorrowGiftInfo();
    });
    request(M_MorrowGift.getAward, [claimed, afterRefusal = std::move(afterRefusal)](const auto& result) {
        // `claimed` sees every result, refusals included, so it has handled the refusal before
        // `afterRefusal` runs.
        claimed(result);
        if (!result.ok() && afterRefusal) afterRefusal();
    });
}

}  // namespace reef
