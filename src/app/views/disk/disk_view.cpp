/*
 * Turns a pointer to a prize that is already settled when the view opens, then shows the reward. A
 * tap starts handleRoll, and the ends of the animations lead on to onStopped and showPrize. The
 * frozen role events are released exactly once, by onStopped or, if the view leaves earlier, by
 * onExit.
 */
#include <cmath>
#include <utility>

#include "app/controllers/role_ctrl.h"
#include "app/models/catalogues.h"
#include "app/models/disk/disk_model.h"
#include "app/utils/table.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/actions/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"

namespace reef {
namespace {

constexpr float PRIZE_RADIUS = 110;
constexpr float BLINK_SECONDS = 0.5f;
constexpr float FULL_TURNS = 10;
constexpr float SECONDS_A_TURN = 0.4f;
constexpr float REST_SECONDS = 1;
constexpr float SHRINK_SECONDS = 0.5f;

/// The daily wheel. One tap turns the pointer onto the prize that the server has drawn; there is no other way out.
class DiskView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "disk_view";

    explicit DiskView(const msg::disk::Roll& roll)
        : ViewBase(LAYOUT_NAME), prize_(_CONFIG<DiskRow>().at(roll.rollIndex)) {}

private:
    void onCreate() override {
        updateLayoutSize();
        enableMask(true);
        child("imgLight").runAction(act::repeatForever(act::blink(BLINK_SECONDS, 1)));
        for (const DiskRow& row : _CONFIG<DiskRow>()) addPrize(row);
        child<Button>("btnRoll").onTap([this] { handleRoll(); });
    }

    void addPrize(const DiskRow& row) {
        const MaterialRow& goods = _CONFIG<MaterialRow>().at(row.award.goodsId);
        auto& wheel = child<Widget>("pnlAward");
        Widget& item = wheel.addCopy(child<Widget>("pnlItem"));
        item.setName("pnlItem" + std::to_string(row.id));
        item.child<ImageView>("imgAward").setImage(iconFile(goods.icon));
        item.child<Text>("txtAward").setText(goods.name + "\nx" + countOf(row.award.amount.value_or(0)));
        // Sine gives x and cosine y, so angles run clockwise from the top: 0 lies 110 above the
        // centre and 90 lies 110 to its right.
        const float radians = toRadians(row.angle());
        item.setPosition(wheel.size().width / 2 + PRIZE_RADIUS * std::sin(radians),
                         wheel.size().height / 2 + PRIZE_RADIUS * std::cos(radians));
    }

    void handleRoll() {
        auto& pointer = child<Button>("btnRoll");
        // Never switched on again, so one view gives one roll.
        pointer.setTouchEnabled(false);
        child("txtHint").setVisible(false);
        // The time varies slightly with the prize: id 1 takes 0.4 * 11 = 4.4 s and id 4 takes 0.4
        // * 10.25 = 4.1 s. The id must not be 0, as it is a divisor.
        const float seconds = SECONDS_A_TURN * (FULL_TURNS + 1.0f / static_cast<float>(prize_.id));
        // Ten full turns plus the prize's angle, the same one that placed it on the wheel. For an
        // angle of 90 the pointer turns 3690 degrees and ends on that prize.
        pointer.runAction(act::sequence({act::rotateBy(seconds, FULL_TURNS * 360 + prize_.angle(), ease::sineInOut()),
                                         act::call([this] { onStopped(); })}));
    }

    /// Swept away before it has stopped, by a lost connection or a change of scene, it lets the balances through.
    void onExit() override {
        // The exchange reads the old value and sets the flag in one step, so a roll that has
        // already stopped does not unfreeze a second time.
        if (!std::exchange(stopped_, true)) controller<RoleCtrl>()->unfreezeEvents();
        ViewBase::onExit();
    }

    void onStopped() {
        // Set before anything else, because closing the view later runs onExit, which checks it.
        stopped_ = true;
        controller<RoleCtrl>()->unfreezeEvents();
        child("pnlDisk").runAction(
            act::sequence({act::delay(REST_SECONDS), act::scaleTo(SHRINK_SECONDS, 0, ease::backInOut()),
                           act::call([this] { showPrize(); })}));
    }

    void showPrize() {
        close();
        viewManager->showAwards({.awards = {prize_.award}});
        modelOf<RoleCtrl>().initLastData();
    }

    // Refers to a row in the configuration table, not to a copy, so the table must outlive the
    // view.
    const DiskRow& prize_;
    bool stopped_ = false;
};

const ViewRegistration<DiskView, msg::disk::Roll> registration{DISK_VIEW};

}  // namespace
}  // namespace reef
