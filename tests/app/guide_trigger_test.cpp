/*
 * Checks when a guide chain starts, when it waits in the pending set and when it is dropped. Each
 * test logs a role in with start(), sets off a trigger by winning cards or by calling the
 * controller, and then looks at whether a guide is up, whether the mail view is still open and
 * which chain ids are pending. start() has to come first, because it puts the role on the fishing
 * screen with the mail view open.
 */
#include "app/controllers/activity_ctrl.h"
#include "app/controllers/guide_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "server/operator_service.h"
#include "server/wallet.h"
#include "support/game_test.h"
#include "support/role_record.h"

namespace reef::test {
namespace {

using namespace GuideConst::GuideId;
using testing::ElementsAre;
using testing::IsEmpty;

/// When a chain starts, not what its overlay shows. The mail box stands for the windows that a start closes.
class GuideTrigger : public GameTest {
protected:
    GuideTrigger() { role().treasure = 0; }

    // The switches go to the server before the login, and the mail view opens last, so that a
    // later closing can be put down to a chain.
    void start(Json switches = Json::object()) {
        server.feature<server::OperatorService>().switches = std::move(switches);
        startWithRecord(*this);
        app->cdnStatus = true;
        record().setInCatchFishStatus(true);
        viewManager->showView(MAIL_VIEW);
    }

    // Changes the cards on the server and waits until the client's record agrees, so that the next
    // line sees the change handled. A negative count takes cards away.
    void winCards(int cards) {
        server.feature<server::Wallet>().addTreasure(role(), cards);
        player.waitFor([this] { return record().getTreasure() == role().treasure; });
    }

    static GuideCtrl& guide() { return *controller<GuideCtrl>(); }
    static RoleModel& record() { return modelOf<RoleCtrl>(); }
    static const std::set<int>& pending() { return guide().getModel().getGuideTb(); }
};

TEST_F(GuideTrigger, TheFirstCardsStartOneChainALoginUnlessAPhoneIsBound) {
    start();
    viewManager->showAwards({.gunId = 5});
    winCards(5);
    EXPECT_TRUE(viewManager->hasGuide() && guide().isDoing());
    EXPECT_FALSE(viewManager->isOpen(MAIL_VIEW));
    EXPECT_TRUE(viewManager->isOpen(AWARD_GUN_VIEW));

    viewManager->removeGuide();
    guide().triggerChangeGun();
    EXPECT_FALSE(viewManager->hasGuide());
    EXPECT_THAT(pending(), IsEmpty());

    // Binding the phone brings a guide up by itself, without another trigger call.
    record().setBindPhone(13800000000);
    EXPECT_TRUE(viewManager->hasGuide());
}

TEST_F(GuideTrigger, ChainsWaitForTheFishingScreenAndStartOneAtATime) {
    role().treasure = 3;
    start();
    record().setInCatchFishStatus(false);
    // Going from 3 cards to 8 is no step up from zero, so nothing is queued. Taking 8 away and
    // winning 1 makes that step.
    winCards(5);
    EXPECT_THAT(pending(), IsEmpty());
    winCards(-8);
    winCards(1);
    guide().triggerChangeGun();
    guide().showPreGuide();
    // The ids come from a std::set, so they are listed in ascending order whatever the order of
    // the triggers.
    EXPECT_THAT(pending(), ElementsAre(FUND_JOIN_GUIDE_ID, CHANGE_GUN_ID));

    record().setInCatchFishStatus(true);
    guide().triggerLogin();
    EXPECT_TRUE(viewManager->hasGuide());
    EXPECT_FALSE(guide().isDoing() || viewManager->isOpen(MAIL_VIEW));
    EXPECT_THAT(pending(), ElementsAre(CHANGE_GUN_ID));
}

TEST_F(GuideTrigger, ARunningChainKeepsItsWindowsAndTheNextOneWaits) {
    start();
    viewManager->showGuide({FUND_JOIN_GUIDE_ID});
    guide().triggerChangeGun();
    guide().showPreGuide();
    EXPECT_TRUE(viewManager->isOpen(MAIL_VIEW));
    EXPECT_THAT(pending(), ElementsAre(CHANGE_GUN_ID));

    viewManager->removeGuide();
    guide().showPreGuide();
    EXPECT_TRUE(viewManager->hasGuide());
    EXPECT_THAT(pending(), IsEmpty());
}

TEST_F(GuideTrigger, AnUnwantedGuideDropsNewAndWaitingChainsAlike) {
    for (const std::string reason : {"guide", "fund", "doGuide"}) {
        SCOPED_TRACE(reason);
        start(Json::object({{reason, true}}));
        record().getSetting().set(reason, true);
        guide().trigger(FUND_JOIN_GUIDE_ID);
        EXPECT_THAT(pending(), IsEmpty());

        // Puts the ids straight into the model, past trigger(), to stand for chains that were
        // already waiting.
        for (const int chain : {FUND_JOIN_GUIDE_ID, CHANGE_GUN_ID}) guide().getModel().setGuideStatusById(chain, true);
        guide().showPreGuide();
        EXPECT_THAT(pending(), IsEmpty());
        EXPECT_FALSE(viewManager->hasGuide());
        EXPECT_TRUE(viewManager->isOpen(MAIL_VIEW));
    }
}

TEST_F(GuideTrigger, ANewRolesIntroComesFirstAndAReviewShowsNothing) {
    start();
    modelOf<LoginCtrl>().setNewRole(true);
    app->cdnStatus = false;
    winCards(1);
    guide().triggerLogin();
    EXPECT_THAT(pending(), IsEmpty());
    EXPECT_FALSE(viewManager->hasGuide() || viewManager->isOpen(NEW_USER_GUIDE_VIEW));

    app->cdnStatus = true;
    // The win above queued nothing while cdnStatus was false, so the chain is set by hand. It must
    // stay pending while the intro opens.
    guide().getModel().setGuideStatusById(FUND_JOIN_GUIDE_ID, true);
    guide().triggerLogin();
    EXPECT_TRUE(viewManager->isOpen(NEW_USER_GUIDE_VIEW));
    EXPECT_THAT(pending(), ElementsAre(FUND_JOIN_GUIDE_ID));
}

TEST_F(GuideTrigger, ANewRolesChainsWaitForItsIntroToClose) {
    start();
    modelOf<LoginCtrl>().setNewRole(true);
    winCards(5);
    EXPECT_THAT(pending(), ElementsAre(FUND_JOIN_GUIDE_ID));
    EXPECT_FALSE(viewManager->hasGuide());
    EXPECT_TRUE(viewManager->isOpen(MAIL_VIEW));

    guide().triggerLogin();
    player.tap("btn_freshbird").waitForClosed(NEW_USER_GUIDE_VIEW);
    guide().showPreGuide();
    EXPECT_TRUE(viewManager->hasGuide());
    viewManager->removeGuide();
    guide().triggerChangeGun();
    EXPECT_TRUE(viewManager->hasGuide()) << "the intro has been met";
}

}  // namespace
}  // namespace reef::test
