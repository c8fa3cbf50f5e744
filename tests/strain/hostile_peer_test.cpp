#include <set>

#include "app/controllers/game_ctrl.h"
#include "app/controllers/login_ctrl.h"
#include "app/models/login/platform_ids.h"
#include "app/protocol/auth.h"
#include "app/protocol/game.h"
#include "app/protocol/protocol_map.h"
#include "app/protocol/role.h"
#include "engine/base/strings.h"
#include "gallery/gallery.h"
#include "server/shop_service.h"
#include "strain/errands.h"
#include "strain/hostile_bodies.h"
#include "support/battle.h"
#include "support/game_test.h"
#include "utils/session.h"

namespace reef::test {
namespace {

/// Long enough for the effects and timers that a message sets going.
constexpr double AFTERMATH = 6;
constexpr double COARSE_FRAME = 0.05;

/// Whatever the server sends, the client goes on: the sanitizers and the error hook are the judges here.
class HostilePeer : public GameTest, public testing::WithParamInterface<Spoil> {
protected:
    HostilePeer() {
        tolerateUnbuiltViews();
        tolerateWarning("is skipped");
        // Its errands include the test purchase, which only such a server grants.
        server.feature<server::ShopService>().allowsTestPurchases = true;
        bodies.realIds = {{"roleId", role().id}, {"pos", 3}, {"gunType", 1}, {"type", 1},    {"id", 1},
                          {"pathId", 1},         {"day", 1}, {"goodsId", 1}, {"objectId", 1}};
    }

    void enterRoom() {
        battle.enter();
        bodies.realIds["objectId"] = battle.place(1, {500, 300});
    }

    void spoilReplies() {
        for (const auto& [id, proto] : protocol.protos) {
            if (proto.type == PROTO_TYPE::C2S) server.game().replyTo(proto).replaceBytes(bodies.of(proto));
        }
    }

    void spoilWebReplies() {
        server.web().replyToAll().rewrite([this](const std::string& sound) { return bodies.ofWebReply(sound); });
    }

    void run(const std::vector<Errand>& errands) {
        for (const Errand& errand : errands) {
            errand();
            takeIn();
        }
    }

    void sendEveryPush() {
        for (const auto& [id, proto] : protocol.protos) {
            if (proto.type == PROTO_TYPE::S2C && id != M_Auth.onOffline.id) push(proto);
        }
        // Last, because it ends the game.
        settle();
        push(M_Auth.onOffline);
    }

    void settle() {
        player.wait(AFTERMATH, COARSE_FRAME);
        Player::screenshot();
    }

    const ProtocolMap protocol = protocolMap();
    HostileBodies bodies{GetParam()};
    Battle battle{*this};

private:
    void push(const MessageDef& proto) {
        SCOPED_TRACE(proto.fullname);
        server.game().pushBytes(proto, bodies.of(proto));
        takeIn();
    }

    void takeIn() {
        player.waitFrames(3);
        viewManager->closeAll({MARQUEE_VIEW});
    }
};

TEST_P(HostilePeer, PushesInTheLobby) {
    startInLobby();
    sendEveryPush();
}

TEST_P(HostilePeer, PushesInARoom) {
    enterRoom();
    sendEveryPush();
}

TEST_P(HostilePeer, RepliesToEveryRequest) {
    // With a sound record and a sound room, the rest of the replies have screens to land on.
    spoilReplies();
    server.game().replyTo(M_Role.getRoleInfo).restore();
    server.game().replyTo(M_CatchFish.enterRoom).restore();
    startInLobby();
    run(lobbyErrands());
    enterRoom();
    run(roomErrands(bodies.realIds["objectId"]));
    // Nothing in the game asks the time of the room's server this way, but its reply is read all the same.
    session->request(M_Game.ping, [](const auto&) {});
    settle();

    spoilReplies();
    for (const Errand& enter : entryErrands()) {
        enter();
        player.wait(1, COARSE_FRAME);
    }
    settle();

    // A request that is added to the protocol belongs among the errands.
    std::set<std::string> unsent;
    for (const auto& [id, proto] : protocol.protos) {
        if (proto.type == PROTO_TYPE::C2S && proto.module != M_Auth.login.module) unsent.insert(proto.fullname);
    }
    for (const std::string& name : server.game().receivedNames()) unsent.erase(name);
    EXPECT_THAT(unsent, testing::IsEmpty());
}

TEST_P(HostilePeer, WebRepliesToEveryMethod) {
    spoilWebReplies();
    launch();
    settle();
    startAtLoginView();
    settle();
    // Whatever the notices say, they can be closed; and a sound copy lets the start button be tapped next.
    if (viewManager->isOpen(ANNOUNCEMENT_VIEW)) player.tap("btnClose").waitForClosed(ANNOUNCEMENT_VIEW);
    server.web().replyTo("getNoticeInfo").rewrite([](const std::string& sound) { return sound; });
    submitLogin();
    settle();

    server.web().replyToAll().restore();
    startInLobby();
    spoilWebReplies();
    run(webErrands());
    settle();
    server.web().replyToAll().restore();
    options.global = Json::object({{"useSdk", true}});
    options.platformConfig = Json::object({{"pid", BINDING_CHANNEL_PID}});
    startInLobby();
    spoilWebReplies();
    run(webErrands());
    run(channelErrands());
    settle();

    // A method that is added to the web APIs belongs among the errands.
    std::set<std::string> unasked;
    for (const std::string& method : server.web().methods()) unasked.insert(method);
    for (const auto& request : server.web().received()) unasked.erase(request.text("method"));
    // The binding follows a sound registration only.
    EXPECT_THAT(unasked, testing::IsSubsetOf({"lockUserTarvoId"}));
}

TEST_P(HostilePeer, RepliesOnTheWayIn) {
    // Every request of the login module, and the record that the lobby is built from. A role that exists is not
    // created again, so that one has a test of its own.
    std::vector<const MessageDef*> steps{&M_Role.getRoleInfo};
    for (const auto& [id, proto] : protocol.protos) {
        if (proto.type == PROTO_TYPE::C2S && proto.module == M_Auth.login.module && id != M_Auth.createRole.id)
            steps.push_back(&proto);
    }
    for (const MessageDef* step : steps) {
        SCOPED_TRACE(step->fullname);
        server.game().replyTo(*step).replaceBytes(bodies.of(*step));
        submitLogin();
        settle();
        server.game().replyTo(*step).restore();
        EXPECT_THAT(server.game().receivedNames(), testing::Contains(step->fullname));
    }
}

TEST_P(HostilePeer, RepliesToANewRole) {
    server.game().replyTo(M_Auth.createRole).replaceBytes(bodies.of(M_Auth.createRole));
    startAtLoginView();
    player.tap("btnStart").waitFor(CREATE_ROLE_VIEW).type("nameBox", "Finn").tap("btnCreate");
    settle();
    // However the first answer went, the player gets into the game with a sound one.
    server.game().replyTo(M_Auth.createRole).restore();
    if (viewManager->isOpen(CREATE_ROLE_VIEW)) player.tap("btnCreate");
    if (viewManager->isOpen(LOGIN_VIEW) && !viewManager->isOpen(CREATE_ROLE_VIEW)) player.tap("btnStart");
    player.waitForClosed(LOGIN_VIEW);
    EXPECT_TRUE(modelOf<LoginCtrl>().isNewRole());
}

/// Every screen of the gallery, opened while the web APIs answer with spoiled replies.
class HostileWeb : public GameTest, public testing::WithParamInterface<const GalleryEntry*> {};

TEST_P(HostileWeb, ScreensTakeSpoiledReplies) {
    tolerateUnbuiltViews();
    tolerateWarning("is skipped");
    HostileBodies bodies{Spoil::highest};
    server.web().replyToAll().rewrite([&](const std::string& sound) { return bodies.ofWebReply(sound); });
    try {
        GetParam()->show(*this);
    } catch (const std::exception& error) {
        // The entry's own steps may expect sound data; what counts is what the client does with the replies.
        RecordProperty("steps", error.what());
    }
    player.wait(2, 0.05);
    Player::screenshot();
}

INSTANTIATE_TEST_SUITE_P(Gallery, HostileWeb, testing::ValuesIn(GalleryEntry::all()),
                         [](const auto& entry) { return replaceAll(entry.param->name, "-", "_"); });

std::string nameOf(const testing::TestParamInfo<Spoil>& spoil) {
    return std::array{"empty", "garbage", "highest", "lowest", "highestWithRealIds", "lowestWithRealIds"}[spoil.index];
}

INSTANTIATE_TEST_SUITE_P(Bodies, HostilePeer,
                         testing::Values(Spoil::empty, Spoil::garbage, Spoil::highest, Spoil::lowest,
                                         Spoil::highestWithRealIds, Spoil::lowestWithRealIds),
                         nameOf);

}  // namespace
}  // namespace reef::test
