#pragma once

#include "app/controllers/sdk_facade.h"
#include "app/models/login/login_records.h"
#include "app/models/login/platform_ids.h"
#include "engine/base/geometry.h"

namespace reef {

inline constexpr Size SDK_ALERT_SIZE{350, 200};

/// The records that go to and come from the native part.
Json payRecord(const PayParams& order);
PayParams readPayRecord(const Json& record);
Json roleRecord(const RoleData& role);

}  // namespace reef
