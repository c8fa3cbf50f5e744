/*
 * Shows the final standing of a match from the results handed over when the window is opened, so
 * it makes no request of its own for them. Each result becomes a clone of the layout's row, added
 * in the given order without sorting. Leaving the window sends the player back to a fishing room
 * through CatchFishCtrl.
 */
#include <algorithm>

#include "app/controllers/catch_fish_ctrl.h"
#include "app/models/catalogues.h"
#include "app/utils/lang.h"
#include "app/views/arena/arena_params.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

constexpr Color AMOUNT_COLOR{255, 165, 0};
// Results past the fourth are left out, and a shorter list simply gives fewer rows.
constexpr std::size_t SHOWN = 4;

/// The places of a match that has ended, in the order the server gives them. A tap anywhere closes it, and the
/// player goes back to fishing in an ordinary room.
class ArenaResultView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "arena_result_view";

    explicit ArenaResultView(ArenaResultParams params) : ViewBase(LAYOUT_NAME), results_(std::move(params.items)) {}

private:
    void onCreate() override {
        enableMask(true);
        updateLayoutSize();
        child<Widget>("pnlTouch").onTap([this] { close(); });
        auto& list = child<ListView>("listRank");
        for (std::size_t i = 0; i < std::min(results_.size(), SHOWN); ++i) list.addChild(makeRow(results_[i]));
    }

    // Tied to the exit and not to the tap, so that another way of closing the window leads back to
    // a room too.
    void onExit() override { controller<CatchFishCtrl>()->enterRoom(); }

    Ref<Widget> makeRow(const msg::catch_fish::ArenaResult& result) {
        Ref<Widget> row = child<Widget>("pnlRankItem").clone();
        row->setVisible(true);
        row->child<Text>("txtRank").setText(std::to_string(result.rank));
        row->child<Text>("txtName").setText(result.nickname);
        row->child<Text>("txtScore").setText(countOf(result.score));
        row->child<Text>("txtPoint").setText(countOf(result.point));
        auto& award = row->child<Text>("txtAward");
        auto& icon = row->child<ImageView>("imgIcon");
        for (const char* amount : {"txtScore", "txtAward", "txtPoint"})
            row->child<Text>(amount).setTextColor(AMOUNT_COLOR);
        // An award above zero shows its article and amount. Otherwise the icon is hidden, since
        // the cloned row brings the template's picture with it, and a dash takes the place of the
        // number.
        if (result.award > 0) {
            showGoods({.goodsId = result.goodsId, .amount = result.award}, icon, award);
        } else {
            icon.setVisible(false);
            award.setText("-");
        }
        return row;
    }

    // The view's own copy of the list, moved out of the parameters; the rows are built from it
    // once, in onCreate.
    ArenaModel::Results results_;
};

const ViewRegistration<ArenaResultView, ArenaResultParams> registration{ARENA_RESULT_VIEW};

}  // namespace
}  // namespace reef
