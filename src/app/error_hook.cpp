#include "app/error_hook.h"

#include "engine/base/log.h"

namespace reef {

void installErrorHook(bool) {
    diagnostics().errorHook = [](std::string_view message, std::string_view trace) {
        const std::string text = fmt::format("ERROR: {}\n{}", message, trace);
        writeLog("THE ERROR INFO LOG BEGIN ------------------------------");
        writeLog(text);
        writeLog("THE ERROR INFO LOG END ------------------------------");
    };
}

}  // namespace reef
