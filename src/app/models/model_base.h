#pragma once

#include "engine/base/event_dispatcher.h"

namespace reef {

/// The base of every model: a feature's state, and the events through which views hear of its changes. A model names
/// them as constants, such as `static constexpr Event<const Mail*> EVENT_READ_MAIL{"EVENT_READ_MAIL"}`.
class ModelBase : public EventDispatcher {
public:
    virtual ~ModelBase() = default;
};

}  // namespace reef
