#pragma once

#include "engine/ui/panel.h"
#include "utils/request_overlay.h"

namespace reef {

/// A spinner over the whole screen that swallows every touch while a reply is awaited. It does not count its callers.
class RequestView : public Panel, public RequestOverlay {
public:
    RequestView() : Panel(SCREEN_SIZE) {}

    void show() override;
    void hide() override;

private:
    void onCreate() override;

    Node* spinner_ = nullptr;
};

}  // namespace reef
