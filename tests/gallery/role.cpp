/*
 * Puts the role, gun, gift and setting windows into the gallery, all seen by the same
 * well-equipped player. The small factories here don't show anything themselves: they return a
 * function that the entry keeps and the sweep calls later with a game. That function prepares the
 * role on the server, enters the lobby and opens the view.
 */
#include "app/utils/table.h"
#include "app/views/role/bag_item.h"
#include "app/views/setting/setting_params.h"
#include "gallery/gallery.h"
#include "server/wallet.h"
#include "support/role_record.h"

namespace reef::test {
namespace {

using SettingConst::Tab;

constexpr int TIMED_GUN = 7;

// The role is filled in before startInLobby, so the client meets the finished values when it
// enters. An empty phone leaves the account unbound. The gun's time is in seconds: 90000 is 25
// hours, a little over a day. The marquee is closed to keep it out of the pictures.
void startAsVeteran(Game& game, const std::string& phone = {}) {
    server::Role& role = game.role();
    role.nickname = "深海里的老船长";
    role.avatar = 3;
    role.gold = 1284560000;
    role.treasure = 360;
    role.gun = 9;
    game.server.feature<server::Wallet>().addGun(role, TIMED_GUN, 90000);
    accountOf(game).phone = phone;
    game.startInLobby();
    viewManager->close(MARQUEE_VIEW);
}

GalleryEntry::Show opens(const ViewKey& view, std::any params = {}, std::string phone = {}) {
    // Captures by copy, since the function runs long after opens has returned and its parameters
    // are gone. For the view this copies the key itself, not the reference.
    return [=](Game& game) {
        startAsVeteran(game, phone);
        viewManager->showView(view, params);
    };
}

GalleryEntry::Show opensBound(const ViewKey& view, std::any params = {}) {
    return opens(view, std::move(params), "13800138000");
}

template <class Row>
GalleryEntry::Show opensDetails(int id) {
    // Only the id is kept. The row is looked up when the picture is made, after the game has
    // started, and not while the entries are being constructed.
    return [id](Game& game) {
        startAsVeteran(game);
        viewManager->showView(ROLE_GUN_TIPS, RoleGunTipsParams{_CONFIG<Row>().at(id)});
    };
}

const GalleryEntry profile{ROLE_INFO_VIEW, opens(ROLE_INFO_VIEW)};
const GalleryEntry gifts{ROLE_INFO_VIEW, "gifts", [](Game& game) {
                             // opensBound only builds the function, so the second pair of brackets
                             // runs it at once. The tap needs the view already open.
                             opensBound(ROLE_INFO_VIEW)(game);
                             game.player.tap("bagTab2");
                         }};
const GalleryEntry avatars{ROLE_AVATER_VIEW, opens(ROLE_AVATER_VIEW)};
const GalleryEntry nickname{ROLE_CHANGE_NAME, opens(ROLE_CHANGE_NAME)};
const GalleryEntry password{ROLE_CHANGE_PASSWORD, opens(ROLE_CHANGE_PASSWORD)};
const GalleryEntry binding{ROLE_BIND_PHONE, opens(ROLE_BIND_PHONE)};
const GalleryEntry bound{ROLE_BIND_PHONE, "bound", opensBound(ROLE_BIND_PHONE)};

const GalleryEntry timedGun{ROLE_GUN_TIPS, opensDetails<ShopGunRow>(TIMED_GUN)};
// The three gun pictures follow from startAsVeteran: 7 was added with a time limit, 9 is the gun
// in use, and 8 is not given there.
const GalleryEntry equippedGun{ROLE_GUN_TIPS, "equipped", opensDetails<ShopGunRow>(9)};
const GalleryEntry missingGun{ROLE_GUN_TIPS, "missing", opensDetails<ShopGunRow>(8)};
const GalleryEntry giftPack{ROLE_GUN_TIPS, "gift", opensDetails<ShopGiftRow>(202)};

const GalleryEntry settings{SETTING_VIEW, opens(SETTING_VIEW)};
const GalleryEntry giftCode{SETTING_VIEW, "code", opens(SETTING_VIEW, SettingParams{Tab::GIFT_CODE})};
const GalleryEntry sound{SETTING_VIEW, "sound", opens(SETTING_VIEW, SettingParams{Tab::SOUND})};
const GalleryEntry phone{SETTING_VIEW, "phone", opens(SETTING_VIEW, SettingParams{Tab::BIND_PHONE})};
// The last step of the phone chain: the ring round the phone tab, and the arrow from the page.
const GalleryEntry phoneGuide{SETTING_VIEW, "guide_phone",
                              [](Game& game) {
                                  opens(SETTING_VIEW)(game);
                                  // Shown after the settings view, because the guide points at
                                  // parts of it.
                                  viewManager->showGuide({.guideId = 104});
                              },
                              GUIDE_IN_FRONT};
const GalleryEntry phoneBound{SETTING_VIEW, "bound", opensBound(SETTING_VIEW, SettingParams{Tab::BIND_PHONE})};

}  // namespace
}  // namespace reef::test
