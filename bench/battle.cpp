#include "support/battle.h"

#include <algorithm>

#include "bench/bench.h"
#include "engine/base/error.h"
#include "engine/render/renderer.h"
#include "engine/window/display.h"

// A real room with its HUD and its server, far fuller than the server ever makes one. Only the client's frames count.
namespace reef::bench {
namespace {

constexpr int FISH = 150;
constexpr int BULLETS = 200;
constexpr int BOMB_VICTIMS = 60;
constexpr int BOMB_ROUNDS = 5;
constexpr int FRAMES = 300;
/// A minute of play, for the rare slow frames.
constexpr int LONG_FRAMES = 3600;
constexpr int FRAMES_BETWEEN_SHOTS = 12;
/// Long enough for nets, coins and deaths to end.
constexpr double SETTLE_SECONDS = 5;
/// Out of the way of the ids that the server and the client give.
constexpr int FIRST_ID = 100000;
/// Mostly small fish, as in play, and some of every layer.
constexpr std::array TYPES{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1, 2, 3, 4, 5, 6, 17, 20, 23};

/// A wide, slow bend, so that the fish stay on the screen for the whole run.
constexpr std::string_view PATHS = R"({"key": "id", "rows": [{"id": 1, "path": "{{0,0,60,-20,120,0,time=600.0}}"}]})";

class CrowdedRoom {
public:
    CrowdedRoom() {
        game_.options.switches.DEBUG = 0;
        game_.installFile("config/fish_path.json", PATHS);
        game_.options.beforeStart = [] { display().open({.offscreen = true}); };
        battle_.rules().robots = 3;
        battle_.rules().robotsFire = false;
        battle_.enter();
        refill();
        circleBullets();
        game_.player.wait(SETTLE_SECONDS);
    }

    /// The cost of frames in which all four seats fire into the shoal, or none does. `times` gets every frame's.
    FrameCost measure(bool firing, std::vector<double>& times) {
        FrameCost cost;
        for (int frame = 0; double& time : times) {
            if (firing && frame++ % FRAMES_BETWEEN_SHOTS == 0) fireAll(frame);
            game_.server.step(test::Player::FRAME);
            const std::size_t before = allocationCount();
            time = millisecondsOf(playFrame);
            cost.allocations = std::max(cost.allocations, allocationCount() - before);
            drawCalls = std::max(drawCalls, renderer().statistics().drawCalls);
        }
        if (battle_.view().fishes().all().size() != FISH || battle_.view().bullets().all().size() < BULLETS)
            fail("the room has not stayed full");
        game_.player.wait(SETTLE_SECONDS);
        cost.medianMs = median(times);
        return cost;
    }

    FrameCost measure(bool firing, int frames = FRAMES) {
        std::vector<double> times(static_cast<std::size_t>(frames));
        return measure(firing, times);
    }

    /// The frame in which the drop of a bomb arrives and is drawn.
    double measureBomb() {
        const int bomb = nextId_++;
        battle_.push(M_CatchFish.handleFishBorn, {{bornFish(bomb, FishType::GLOBAL_BOMB)}});
        msg::catch_fish::DropInfo drop{game_.role().id, {{bomb, 12000, 1}}};
        for (int id = bomb - BOMB_VICTIMS; id < bomb; ++id) drop.drops.push_back({id, 100, 1});
        game_.server.game().pushToAll(M_CatchFish.handleDrop, drop);
        game_.server.step(test::Player::FRAME);
        const double time = millisecondsOf(playFrame);
        if (battle_.view().fishes().all().size() != FISH - BOMB_VICTIMS) fail("the bomb has not gone off");
        game_.player.wait(SETTLE_SECONDS);
        refill();
        return time;
    }

    int drawCalls = 0;

private:
    BornFish bornFish(int id, int type) {
        return {.objectId = id,
                .type = type,
                .pathId = 1,
                .bornTime = server::Sea::hundredths(battle_.room().now() - 1),
                .bornX = static_cast<float>(100 + id * 53 % 824),
                .bornY = static_cast<float>(120 + id * 97 % 336),
                .rotation = static_cast<float>(id % 2) * PI};
    }

    void refill() {
        std::vector<BornFish> fishes(FISH - battle_.view().fishes().all().size());
        for (BornFish& fish : fishes) {
            fish = bornFish(nextId_, TYPES[static_cast<std::size_t>(nextId_) % TYPES.size()]);
            ++nextId_;
        }
        battle_.push(M_CatchFish.handleFishBorn, {fishes});
    }

    /// Bullets that run along the top and bottom edges meet no fish, so each is tried against all of them for ever.
    void circleBullets() {
        for (int id = FIRST_ID; id < FIRST_ID + BULLETS; game_.player.waitFrames(2)) {
            for (const auto& [roleId, player] : battle_.model().getPlayers())
                battle_.model().dispatchEvent(CatchFishModel::EVENT_FIRE, {.roleId = roleId, .bulletId = id++});
        }
    }

    void fireAll(int frame) {
        const double sweep = 0.5 + frame % 100 * 0.02;
        for (const auto& [roleId, player] : battle_.model().getPlayers()) {
            if (battle_.model().isMe(roleId)) {
                game_.player.press(flipY(GUN_POS[player.pos] + roomDirection(sweep) * 250)).release();
            } else {
                const double angle = GUN_POS[player.pos].y > 0 ? sweep : sweep + std::numbers::pi;
                battle_.room().fire(*battle_.room().sitter(roleId), {angle, battle_.room().now()});
            }
        }
    }

    test::Game game_;
    test::Battle battle_{game_};
    int nextId_ = FIRST_ID;
};

void measureBattle(Mode mode) {
    CrowdedRoom room;
    // The first round fills the pools and the renderer's buffers.
    room.measure(true);
    const double frameMs = room.measure(true).medianMs;
    if (mode == Mode::rasterising) {
        report("battle.frame_ms", frameMs);
        return report("battle.rss_mb", residentMegabytes());
    }
    report("battle.cpu_ms", frameMs);
    report("battle.draw_calls", room.drawCalls);
    report("battle.allocations", static_cast<double>(room.measure(false).allocations));
    std::vector<double> bombs(BOMB_ROUNDS);
    for (double& time : bombs) time = room.measureBomb();
    report("battle.first_bomb_cpu_ms", bombs.front());
    report("battle.bomb_cpu_ms", median(bombs));

    std::vector<double> minute(LONG_FRAMES);
    room.measure(true, minute);
    std::ranges::sort(minute);
    report("battle.p99_cpu_ms", minute[minute.size() * 99 / 100]);
    report("battle.max_cpu_ms", minute.back());
}

const Registration registration("battle", measureBattle);

}  // namespace
}  // namespace reef::bench
