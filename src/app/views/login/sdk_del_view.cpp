#include "app/views/login/platform_params.h"
#include "app/views/login/platform_view.h"
#include "app/views/view_config.h"
#include "app/views/view_registry.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

/// Asks before a remembered account is taken off the device.
class SdkDelView : public PlatformView {
public:
    static constexpr std::string_view LAYOUT_NAME = "sdk_del_view";

    explicit SdkDelView(SdkDelParams params) : PlatformView(LAYOUT_NAME), params_(std::move(params)) {}

private:
    void onCreate() override {
        auto& question = child<Text>("txtContent");
        question.setText(formatText(question.text(), params_.account));
        child<Button>("btnCancel").onTap([this] { close(); });
        child<Button>("btnDel").onTap([this] {
            close();
            if (params_.callback) params_.callback();
        });
    }

    SdkDelParams params_;
};

const ViewRegistration<SdkDelView, SdkDelParams> registration{SDK_DEL_VIEW};

}  // namespace
}  // namespace reef
