/*
 * Plays the draw on a board of lamps: a single valid slot gets a light that runs round and stops,
 * while other results get flashes of the whole board. `play` first clears what was going on, then
 * `run` or `flash` works through `timer_` and finishes in `end`. Lamp visibility is shared state:
 * `end` takes the lamps that are visible then as the winners. Slots count from 1, while `lights_`
 * counts from 0.
 */
#include "app/views/common_view/lamp_board.h"

#include <algorithm>
#include <cmath>

#include "app/utils/res_path.h"
#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/scene/node.h"

namespace reef {
namespace {

/// Quadratic ease in and out.
double eased(double progress) {
    return progress < 0.5 ? 2 * progress * progress : 1 - 2 * (1 - progress) * (1 - progress);
}

// `LampBoard` has a `play` of its own that hides this one, so its methods must write
// `::reef::play`.
void play(std::string_view sound) {
    audio().playEffect(ResPath::getSound(sound));
}

constexpr float GLOW_SECONDS = 0.6f;
constexpr float GLOW_SCALE = 1.08f;

}  // namespace

int LampBoard::litSlot(double elapsed, int slot, int slots) {
    const double progress = std::clamp(elapsed / runSeconds(slot, slots), 0.0, 1.0);
    const int step = static_cast<int>(std::floor(eased(progress) * runSteps(slot, slots)));
    // At full progress the step equals the number of steps, one past the last, hence the limit. If
    // a run had 27 steps on 8 slots, the last would be 26, and 26 % 8 + 1 gives slot 3.
    return std::min(step, runSteps(slot, slots) - 1) % slots + 1;
}

void LampBoard::play(const std::vector<int>& won, std::function<void()> finish) {
    // Cancelling comes first, so that the old timer cannot finish the new round. The callback of
    // an interrupted round is replaced without being run.
    putOut();
    finish_ = std::move(finish);
    playing_ = true;
    const int slots = static_cast<int>(lights_.size());
    // An empty list, several slots or a single slot outside the board all go to `flash`.
    if (won.size() == 1 && won.front() >= 1 && won.front() <= slots) return run(won.front());
    flash(won);
}

void LampBoard::putOut() {
    cancel(timer_);
    playing_ = false;
    for (int slot = 1; slot <= static_cast<int>(lights_.size()); ++slot) light(slot, false);
}

void LampBoard::light(int slot, bool on) {
    Node& lamp = *lights_.at(static_cast<std::size_t>(slot) - 1);
    // A glow or flash still running would change the scale or visibility again after they are set
    // here.
    lamp.stopAllActions();
    lamp.setScale(1);
    lamp.setVisible(on);
}

void LampBoard::run(int slot) {
    const int slots = static_cast<int>(lights_.size());
    const double seconds = runSeconds(slot, slots);
    auto elapsed = std::make_shared<double>(0);
    // 0 is no slot, so the first frame has no lamp to put out.
    auto lit = std::make_shared<int>(0);
    timer_ = everyFrame([this, slot, slots, seconds, elapsed, lit](float delta) {
        *elapsed = std::min(*elapsed + delta, seconds);
        if (*elapsed >= seconds) {
            cancel(timer_);
            return end();
        }
        const int next = litSlot(*elapsed, slot, slots);
        // Several frames can fall on one slot; the lamp and the tick change only when the slot
        // does.
        if (next == *lit) return;
        if (*lit != 0) light(*lit, false);
        light(*lit = next, true);
        ::reef::play("lamp_tick");
    });
}

void LampBoard::flash(const std::vector<int>& won) {
    const int slots = static_cast<int>(lights_.size());
    for (int slot = 1; slot <= slots; ++slot) {
        lights_[static_cast<std::size_t>(slot) - 1]->runAction(
            act::repeat(act::sequence({act::show(), act::delay(static_cast<float>(FLASH_SECONDS)), act::hide(),
                                       act::delay(static_cast<float>(FLASH_SECONDS))}),
                        FLASHES));
    }
    for (int flashNo = 0; flashNo < FLASHES; ++flashNo) {
        after(flashNo * 2 * FLASH_SECONDS, [] { ::reef::play("lamp_flash"); });
    }
    // This waits for all flashes, each one spell on and one off: 3 flashes of 0.2 seconds would
    // take 1.2. The actions leave the lamps hidden, and only then are the winners lit.
    timer_ = after(2 * FLASH_SECONDS * FLASHES, [this, won, slots] {
        timer_ = TimerHandle::NONE;
        for (const int slot : won) {
            // Slots outside the board are skipped, as `light` would fail on them.
            if (slot >= 1 && slot <= slots) light(slot, true);
        }
        end();
    });
}

void LampBoard::end() {
    playing_ = false;
    for (Node* lamp : lights_) {
        if (lamp->isVisible()) {
            lamp->runAction(act::repeatForever(
                act::sequence({act::scaleTo(GLOW_SECONDS, GLOW_SCALE), act::scaleTo(GLOW_SECONDS, 1)})));
        }
    }
    ::reef::play("lamp_win");
    // The member is emptied before the call, so the callback may start another round and leave its
    // own callback there.
    if (auto finish = std::exchange(finish_, {})) finish();
}

}  // namespace reef
