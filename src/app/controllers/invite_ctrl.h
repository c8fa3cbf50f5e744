#pragma once

#include <functional>
#include <string>

#include "app/controllers/http_ctrl.h"
#include "app/models/invite/invite_model.h"

namespace reef {

/// Makes the invitation's web-API calls, none of them behind the request-wait overlay. They have refusals of their own,
/// which take the place of the shared ones.
class InviteCtrl : public Controller<InviteModel, HttpCtrl> {
public:
    static constexpr std::string_view KEY = "invite";

    void getRankInfo();
    void getOrderInfo();
    void getCopyStr();
    /// Names the inviter, by the role id exactly as it was typed.
    void getInviteAward(const std::string& inviterId);
    /// Finds out whether the player was invited already. `completion` runs unless the call fails.
    void chkInviteStatus(std::function<void()> completion = {});
    void getInviteGift(const std::string& orderId);

private:
    /// `onDone` gets the data of a success, and `onInvited`, when there is one, stands for the tip "already invited".
    void call(HttpParams params, Callback onDone, std::function<void()> onInvited = {});
    /// Here the callback gets the whole reply, which `call` takes apart.
    void onHttpResponse(int status, const std::string& body, const Callback& callback, bool showRequest) override;
};

}  // namespace reef
