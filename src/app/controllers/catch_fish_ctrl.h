#pragma once

#include <functional>

#include "app/controllers/ctrl_base.h"
#include "app/models/catch_fish/catch_fish_model.h"

namespace reef {

/// The battle's link to the game server. The room pushes are held back from its creation until the battle view calls
/// `unfreezeEvents`. Each room gets a controller of its own, so a view of the battle keeps the one it was built with.
class CatchFishCtrl : public Controller<CatchFishModel> {
public:
    static constexpr std::string_view KEY = "catch_fish";

    /// Runs on success only, after the controller's own work.
    using Done = std::function<void()>;

    void unfreezeEvents();

    void enterRoom(Done done = {});
    void leaveRoom(Done done = {});
    /// `failed` runs after the toast of a list that could not be had.
    void getVipRoomList(Done failed = {});
    void createVipRoom(const msg::catch_fish::NewVipRoom& info, Done done = {});
    void enterVipRoom(const msg::catch_fish::VipRoomEntry& info, Done done = {});

    /// None of these shows the wait overlay.
    void fire(const FireInfo& fireInfo);
    void hit(const HitInfo& hitInfo);
    void aim(int objectId);
    void stopAim();
    void updateGun(const GunInfo& gunInfo, Done done = {});
    void freeze();
    void crit();
    void slice(const msg::catch_fish::SliceInfo& sliced);

private:
    void onCreate() override;
    /// Hands a push to the model; one that should have a body and has none is ignored.
    template <class Data, class... Args>
    void forward(const Push<Data>& push, void (CatchFishModel::*intake)(Args...));
};

}  // namespace reef
