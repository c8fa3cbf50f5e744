#pragma once

#include <optional>

#include "app/views/catch_fish/battle/collisions.h"
#include "app/views/catch_fish/battle/drops.h"
#include "app/views/catch_fish/battle/gunner.h"
#include "app/views/catch_fish/battle/scenery.h"
#include "app/views/catch_fish/battle/slicer.h"

namespace reef {

/// The sea of one fishing room, beneath every other view. It opens the HUD, runs the battle's frame and hands touches
/// and room events to its collaborators in battle/. It decides no catch and no balance: fish follow the server's times
/// and gold its pushes. From a top seat the whole view is turned, so that the own gun is always at the bottom.
class CatchFishView : public ViewBase {
public:
    CatchFishView();

    BattleHud* getUI() const { return stage_.hud.get(); }
    const FishTable& fishes() const { return stage_.fishes; }
    const BulletTable& bullets() const { return stage_.bullets; }

protected:
    void onCreate() override;
    void onExit() override;

    /// The steps that another kind of battle replaces.
    virtual ViewBase& _initUI();
    /// Opens the HUD and the pop-ups that greet a player in a room.
    virtual void initCatchUI();
    virtual bool canFire();
    /// Asked in every frame: whether it may fire.
    virtual bool _checkAutoFire();
    /// Offers a recharge.
    virtual void _canNotTouchFire();
    virtual void _addDrop(const GoldDrop& drop);

    void _stopAim(int roleId) { aiming_._stopAim(roleId); }
    const std::shared_ptr<CatchFishCtrl>& roomCtrl() const { return stage_.ctrl; }
    CatchFishModel& room() const { return stage_.model; }

private:
    void subscribe();
    void initCatchFishView();
    void initLastDataAndView();

    void update(float engineDt);
    double measureFrame(float engineDt);
    void handleTouch(const Touch& touch);

    void _addFishes(const std::vector<BornFish>& list);
    void addFish(const BornFish& born, double stoodFor);
    void fishRemoved(FishObject& fish);
    void handleUpdateFish(const msg::catch_fish::FishUpdate& update);
    void handleFishStrikes();
    void handlePlayerLeave(int roleId);
    void handleEnterFrozen();
    void handleCancelFrozen();
    void handleSessionClosed();

    Stage stage_;
    Scenery scenery_{stage_};
    Aiming aiming_{stage_};
    Gunner gunner_{stage_, aiming_};
    Collisions collisions_{stage_};
    Slicer slicer_{stage_};
    GoldShower goldShower_{stage_};
    Drops drops_{stage_, [this](const GoldDrop& drop) { _addDrop(drop); }};

    /// On the device's clock.
    std::optional<double> lastFrameTime_;
    /// The connection is lost: the frame neither hits nor fires any more.
    bool stopped_ = false;
    /// Automatic fire has made its offer since the last own shot.
    bool promptShown_ = false;
    /// A touch keeps the meaning that it began with, even when slice mode ends under the finger.
    bool isSwiping_ = false;
};

}  // namespace reef
