/*
 * Turns the update model's progress events into a bar, a spark at its tip and a title. `onCreate`
 * listens before it starts the check, so that an early event is not missed. `onProgress` drops
 * events that would change too little, and `titleAt` words the rest by the kind of step.
 */
#include "app/controllers/update_ctrl.h"
#include "app/utils/lang.h"
#include "app/views/view_registry.h"
#include "engine/base/format.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

constexpr std::uint64_t MEBIBYTE = 1 << 20;

/// The update's progress. Opening it starts the check.
class UpdateView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "update_view";

    UpdateView() : ViewBase(LAYOUT_NAME) {}

private:
    void onCreate() override {
        setModel(model_);
        addModelEvent(UpdateModel::EVENT_UPDATE_PROGRESS, &UpdateView::onProgress);
        ctrl_->checkUpdate();
    }

    void onProgress() {
        // Without a total there is nothing to divide by, so the bar is shown full and untitled.
        if (model_.getTotalSize() == 0) return show(ProgressBar::FULL, "");
        // A bundle's size follows its first count of bytes, which for that moment belongs to another total.
        if (model_.getCurrentSize() > model_.getTotalSize()) return;
        const float percent =
            static_cast<float>(model_.getCurrentSize()) / static_cast<float>(model_.getTotalSize()) * ProgressBar::FULL;
        // Within one step the bar waits for a gain of a whole point: after 40, 40.6 is dropped and
        // 41 is drawn. A change of step is drawn at once, even if the percentage falls back, and
        // so is the first event, as `lastType_` is still empty.
        if (percent - lastPercent_ < 1 && model_.getUpdateType() == lastType_) return;
        lastPercent_ = percent;
        // Set before `titleAt` is called, which chooses the words by it.
        lastType_ = model_.getUpdateType();
        show(percent, titleAt(percent));
    }

    std::string titleAt(float percent) {
        switch (lastType_.value_or(UpdateModel::Type::version)) {
            case UpdateModel::Type::assets:
                return formatText(_LANG("UPDATE_DOWNLOAD_TITLE"), model_.getCurrentSize() / MEBIBYTE,
                                  model_.getTotalSize() / MEBIBYTE);
            case UpdateModel::Type::decompress: return _LANG("UPDATE_DECOMPRESS_TITLE") + formatText("%d%%", percent);
            case UpdateModel::Type::check: return _LANG("UPDATE_VERIFY_TITLE");
            // Other steps keep the title that is already on the screen.
            default: return child<Text>("txtTitle").text();
        }
    }

    void show(float percent, std::string title) {
        auto& bar = child<ProgressBar>("bar");
        bar.setPercent(percent);
        child("spark").setX(bar.size().width * bar.percent() / ProgressBar::FULL);
        child<Text>("txtTitle").setText(std::move(title));
    }

    const std::shared_ptr<UpdateCtrl> ctrl_ = controller<UpdateCtrl>();
    // Must stay declared below `ctrl_`: members are initialised in the order of declaration, and
    // this one reads the controller.
    UpdateModel& model_ = ctrl_->getModel();
    float lastPercent_ = 0;
    std::optional<UpdateModel::Type> lastType_;
};

const ViewRegistration<UpdateView> registration{UPDATE_VIEW};

}  // namespace
}  // namespace reef
