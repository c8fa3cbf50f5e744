#pragma once

#include "app/controllers/ctrl_base.h"
#include "app/models/boss/boss_model.h"

namespace reef {

/// Hears that a prize fish was killed, and asks for the lists of such kills.
class BossCtrl : public Controller<BossModel> {
public:
    static constexpr std::string_view KEY = "boss";

    void getKillInfo();
    void getMyKillInfo();

private:
    void onCreate() override;
};

}  // namespace reef
