#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/controllers/ctrl_base.h"
#include "app/models/award_item.h"
#include "app/models/role/role_model.h"

namespace reef {

/// Sends the player's own requests and keeps the record current from its pushes. A refusal is shown as a toast.
class RoleCtrl : public Controller<RoleModel> {
public:
    static constexpr std::string_view KEY = "role";

    void getRoleInfo(int roleId);
    /// `refused` runs, after the toast, when the server says no.
    void changeRoleInfo(const std::string& nickname, int avatar, std::function<void()> refused = {});
    void getLobbyInfo();
    void loadOver();
    void useGoldEnergy();
    void getFundJoinsStatus();
    void getFreeGoldLeftSec();
    void getFreeGold();

    void getSetting();
    void saveSetting();
    /// Notes for good that the guide has done its work.
    void setGuideState();

    void getChangeBagStatus();
    /// `claimed` runs once the reward is shown.
    void getChangeBagAward(std::function<void()> claimed = {});
    void getReturnStatus();
    /// The awards are those of the gift's row; they are shown, not sent.
    void getReturnAward(std::vector<AwardItem> awards);

    void sendActiveCode(std::int64_t phone);
    /// On success the phone and the password become the device's stored account.
    void checkActiveCode(const std::string& code, std::int64_t phone, const std::string& password);

    void useMiscCode(const std::string& code);
    void usePromoCode(const std::string& code);

    /// Holds the balance and lobby pushes back while a prize is animated. On release the last push of each balance is
    /// applied, unless that balance has been set since.
    void freezeEvents();
    void unfreezeEvents();
    static void freezeActive();
    static void unfreezeActive();

private:
    void onCreate() override;
    /// Listens to a push that writes into the record, and so needs both a record and a body.
    template <class Data, class Apply>
    void onRecordPush(const Push<Data>& push, Apply apply);
    void onChargeNumUpdate(int total);
    void onGetActivityGun(const msg::role::TimedGun& gun);
    void onActivityGunEnd(int gunId);

    std::optional<ReceivedPush> heldGold_;
    std::optional<ReceivedPush> heldTreasure_;
};

}  // namespace reef
