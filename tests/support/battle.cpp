/*
 * Stages a fishing room for a test by setting the server's rules directly and then running frames
 * until the client shows the result. Rules are set in the constructor, and `enter` starts the
 * client if none runs. `place` builds a record with `bornAt` and hands it to `bear`, which
 * announces it. What changes the room's guests or fish needs a player already in a room, since it
 * goes through `room()`.
 */
#include "support/battle.h"

#include "app/controllers/game_ctrl.h"
#include "engine/base/error.h"
#include "server/operator_service.h"
#include "support/role_record.h"

namespace reef::test {
namespace {

/// This far along this path, a fish heads left at some 70 points a second.
constexpr int PATH = 2;
constexpr double AGE = 7;

Node* shownBattle() {
    return controller<GameCtrl>()->getCatchFishView();
}

}  // namespace

Battle::Battle(Game& game) : game_(game) {
    rules() = {.seat = 3, .robots = 0, .spawning = false, .catchChance = 0, .cardChance = 0};
    game.role().gold = START_GOLD;
    game.server.feature<server::OperatorService>().switches.set("marquee", true);
}

// The wait must stay in this function: the callback writes to the local `loaded`, and `resources`
// has to outlive its own loading.
void Battle::start() {
    startWithRecord(game_);
    modelOf<RoleCtrl>().setState({.disk = true, .activity = true, .back = true});
    GameRes resources;
    bool loaded = false;
    resources.loadRes();
    resources.load([&] { loaded = true; });
    game_.player.waitFor([&] { return loaded; });
}

// Also works from within a room, where the old battle still shows at first. Holding a reference to
// it keeps its address from being reused, so a differing pointer surely means the new view.
void Battle::enter() {
    if (app == nullptr) start();
    const Node* before = shownBattle();
    const Ref<const Node> kept = before != nullptr ? before->shared_from_this() : nullptr;
    controller<CatchFishCtrl>()->enterRoom();
    game_.player.waitFor([&] { return shownBattle() != nullptr && shownBattle() != before; });
    game_.player.waitFor([] { return viewManager->getScene().findChild("cover") == nullptr; });
}

int Battle::seatGuest(int seat) {
    server::Role& guest = game_.server.roles().create({.account = fmt::format("guest{}", seat), .nickname = "Finn"});
    guest.gold = START_GOLD;
    // The rule decides the seat at entry, so it is lent to the guest and then given back for the
    // player's next entry.
    const auto own = std::exchange(rules().seat, seat);
    room().enter(guest);
    rules().seat = own;
    game_.player.waitFrames(DELIVERY_FRAMES);
    return guest.id;
}

BornFish Battle::bornAt(int type, Vec2 point, std::vector<int> children) {
    server::Sea& sea = room().sea();
    // While the sea is frozen its stopped time counts, so the fish is 7 seconds old however long
    // the freeze has lasted.
    const std::int64_t now = sea.freezeTime() != 0 ? sea.freezeTime() : server::Sea::hundredths(room().now());
    BornFish born{
        .type = type, .pathId = PATH, .bornTime = now - server::Sea::hundredths(AGE), .children = std::move(children)};
    // The record has no offset yet, so this measures from the bare path. If that lies at (400,
    // 300) and the point is (500, 250), the fish is born with (100, -50).
    const Vec2 offset = point - sea.placeOf(born, room().now()).value();
    born.bornX = offset.x;
    born.bornY = offset.y;
    return born;
}

int Battle::place(int type, Vec2 point, std::vector<int> children) {
    return bear({bornAt(type, point, std::move(children))});
}

int Battle::bear(std::vector<BornFish> fishes) {
    const int id = room().bear(std::move(fishes));
    game_.player.waitFrames(DELIVERY_FRAMES);
    return id;
}

void Battle::capture(int fishId) {
    service().capture(room(), *room().sitter(game_.role().id), fishId, game_.role().gunLevel);
    game_.player.waitFrames(DELIVERY_FRAMES);
}

CatchFishView& Battle::view() {
    auto* battle = dynamic_cast<CatchFishView*>(shownBattle());
    if (battle == nullptr) fail("no battle is showing");
    return *battle;
}

// Looks at direct children of the layer. The pointers own nothing, so use them before more frames
// run.
std::vector<AnimationView*> Battle::effects(int animeId, std::string_view layer) {
    std::vector<AnimationView*> found;
    for (const auto& node : view().child(layer).children()) {
        auto* effect = dynamic_cast<AnimationView*>(node.get());
        if (effect != nullptr && effect->animeId() == animeId) found.push_back(effect);
    }
    return found;
}

}  // namespace reef::test
