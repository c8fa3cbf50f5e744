#pragma once

#include <functional>

#include "app/controllers/ctrl_base.h"
#include "app/models/disk/disk_model.h"

namespace reef {

/// Asks for the day's spin. The server pays at once, so the balances are held back until the wheel has stopped.
class DiskCtrl : public Controller<DiskModel> {
public:
    static constexpr std::string_view KEY = "disk";

    /// `onFailure` runs, and nothing is shown, when the spin is refused or names no prize of the wheel.
    void roll(std::function<void()> onFailure = {});

private:
    static void handleRoll(const RequestResult<msg::disk::Roll>& result, const std::function<void()>& onFailure);
};

}  // namespace reef
