/*
 * Registers the loading view for a battle, which turns each progress event of a loader into a
 * percentage on the bar and in the title.
 */
#include "app/controllers/game/game_res.h"
#include "app/utils/lang.h"
#include "app/views/common_view/loading_view.h"
#include "app/views/view_registry.h"

namespace reef {
namespace {

/// Shows how far the battle's resources are loaded. The game flow closes it.
class GameLoadingView : public LoadingView {
public:
    explicit GameLoadingView(GameLoadingParams params) : params_(params) {}

    // Can be called again with another loader: the old callbacks go first, so that two loaders
    // never drive the same bar.
    void setLoader(Loader& loader) {
        watching_.dropCallbacks();
        watching_.listen(loader.events(), Loader::EVENT_PROGRESS,
                         [this](const LoadProgress& progress) { handleProgress(progress); });
    }

private:
    void onCreate() override {
        LoadingView::onCreate();
        // Without a loader the view opens all the same and waits for `setLoader`.
        if (params_.loader != nullptr) setLoader(*params_.loader);
    }

    void handleProgress(const LoadProgress& progress) {
        // Multiplies before the whole-number division: 3 left of 8 gives 500 / 8 = 62. An empty
        // load counts as finished and avoids dividing by 0.
        const int percent = progress.total > 0 ? (progress.total - progress.left) * 100 / progress.total : 100;
        setPercent(static_cast<float>(percent));
        setTitle(fmt::format("{}{}%", _LANG("LOADING_TITLE"), percent));
    }

    GameLoadingParams params_;
    Scope watching_;
};

const ViewRegistration<GameLoadingView, GameLoadingParams> registration{GAME_LOADING_VIEW};

}  // namespace
}  // namespace reef
