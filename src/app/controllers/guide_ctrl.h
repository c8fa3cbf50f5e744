#pragma once

#include <cstdint>
#include <string>

#include "app/controllers/ctrl_base.h"
#include "app/models/guide/guide_model.h"

namespace reef {

/// Decides when a chain of the step guide starts: at once, later on the fishing screen, or not at all.
class GuideCtrl : public Controller<GuideModel> {
public:
    static constexpr std::string_view KEY = "guide";

    /// With the new number of cards, before the player record takes it.
    void triggerTreasure(std::int64_t total);
    void triggerBindPhone();
    void triggerLogin();
    void triggerChangeGun();
    void trigger(int id);

    /// Starts one of the waiting chains, if the fishing screen is showing and no chain is running.
    void showPreGuide();
    /// Whether the new-player intro is due. It is opened, except in a review.
    static bool showNewUserGuide();
    void doNextLimit(const std::string& widgetName) { getModel().dispatchEvent(GuideModel::EVENT_DO_NEXT, widgetName); }

    bool isDoing() const { return doing_; }
    void setDoing(bool doing) { doing_ = doing; }

private:
    bool doing_ = false;
};

}  // namespace reef
