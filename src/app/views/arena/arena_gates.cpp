/*
 * Holds the questions asked before an arena join and the drawing of goods by icon and amount. Both
 * questions open an alert through confirm and return at once; what follows runs later, from its
 * confirm button.
 */
#include "app/controllers/arena_ctrl.h"
#include "app/controllers/role_ctrl.h"
#include "app/models/catalogues.h"
#include "app/utils/display_text.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/arena/arena_params.h"
#include "app/views/setting/setting_params.h"
#include "app/views/view_manager.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

void confirm(std::string_view questionKey, std::function<void()> then) {
    viewManager->alert({.type = AlertViewType::CONFIRM,
                        .title = _LANG("ARENA_TITLE"),
                        .content = _LANG(questionKey),
                        .buttons = {{.handler = std::move(then)}}});
}

}  // namespace

// True means the question is open and the caller must stop. Confirming only leads to the settings
// tab; the join is not taken up again from here.
bool askForBoundPhone() {
    if (modelOf<RoleCtrl>().isBindPhone()) return false;
    confirm("ARENA_JOIN_BIND_PHONE", [] {
        viewManager->showView(SETTING_VIEW,
                              SettingParams{.index = SettingConst::Tab::BIND_PHONE, .bindSource = "arenaBind"});
    });
    return true;
}

// Runs join before returning when no other room is held; otherwise only the confirm button runs
// it, so whatever it captures must last until then.
void unlessInAnotherArena(std::function<void()> join) {
    if (!modelOf<ArenaCtrl>().isJoin()) return join();
    confirm("ARENA_JOIN_OTHER", std::move(join));
}

void showGoods(const AwardItem& goods, ImageView& icon, Text& amount) {
    const MaterialRow* row = _CONFIG<MaterialRow>().find(goods.goodsId);
    icon.setVisible(row != nullptr);
    if (row != nullptr) icon.setImage(iconFile(row->icon));
    // Written even when the goods have no row and the icon is hidden; a missing amount reads as 0.
    amount.setText(indentNum(goods.amount.value_or(0)));
}

}  // namespace reef
