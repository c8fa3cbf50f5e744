#include "app/controllers/game_ctrl.h"
#include "app/views/legacy/radio_group.h"
#include "app/views/lobby/legacy/older_lobby_view.h"
#include "engine/ui/text.h"
#include "gallery/gallery.h"

namespace reef::test {
namespace {

constexpr std::string_view OLDER_LOBBY = "LEGACY_MAIN_VIEW";
constexpr std::string_view TAB_VIEW = "LEGACY_TAB_VIEW";

/// The older lobby, which no screen opens, in the live one's place.
void showOlderLobby(Game& game) {
    game.role().nickname = "Captain Marina";
    game.role().gold = 1280465000;
    game.role().treasure = 2350;
    game.startInLobby();
    game.player.find(GameCtrl::LOBBY_NAME).removeFromParent();
    auto view = create<legacy::MainView>();
    view->setName(OLDER_LOBBY);
    view->setPosition(SCREEN_CENTER);
    viewManager->getScene().addChild(view);
    game.player.wait(3);
}

/// A tab view of three pages, the second one chosen.
void showTabView(Game& game) {
    game.startEmpty();
    legacy::RadioGroupParams tabs{.selectedIndex = 2};
    int key = 0;
    for (const char* title : {"LEGACY_LOBBY_SIGN", "LEGACY_LOBBY_DISK", "LEGACY_LOBBY_MAIL"}) {
        tabs.buttons[++key] = {.name = fmt::format("tabItem{}", key), .text = _LANG(title)};
    }
    auto view = create<legacy::TabView>(PopupParams{.size = {720, 360}, .title = _LANG("LEGACY_LOBBY_PK")}, tabs);
    view->setName(TAB_VIEW);
    view->setPosition(SCREEN_CENTER);
    viewManager->getScene().addChild(view);
    // The content takes its place once the view is in the scene.
    game.player.waitFrames();
    std::map<int, Node*> pages;
    for (const auto& [tab, button] : view->getTabGroup().getButtons()) {
        Text& page = view->getContentPanel().add<Text>(
            button->data.text, TextStyle{.size = 40, .color = {255, 226, 122, 255}, .bold = true});
        page.setPosition(view->getContentPanel().size().center());
        pages[tab] = &page;
    }
    view->setTabPages(pages);
}

const GalleryEntry olderLobby{OLDER_LOBBY, showOlderLobby};
const GalleryEntry tabView{TAB_VIEW, showTabView};

}  // namespace
}  // namespace reef::test
