/*
 * Registers the gallery pictures of the treasure hunt, its help and notice, and the exchange shop
 * with its orders and contact form. Each entry enlists itself when it is constructed, before
 * `main`, and its function runs later, once for each language. The hunt's and the shop's pictures
 * share the history that `withRounds` builds: it seeds the server, starts the client and plays
 * rounds up to a draw. `opened` then shows the hunt and follows a path of taps. The help, the
 * notice and the empty order list start the client without any rounds.
 */
#include "app/controllers/fund_ctrl.h"
#include "gallery/gallery.h"
#include "server/delivery_addresses.h"
#include "server/fund_service.h"
#include "server/wallet.h"
#include "support/role_record.h"

namespace reef::test {
namespace {

// The goods as `join` and `fill` number them. The number also ends a tile's name: CARD is 7, so
// its tile is "pnlShopItem7", and "pnlShopItem1" is the phone's.
constexpr int PHONE = 1;
constexpr int BARS = 2;
constexpr int CREDIT = 3;
constexpr int CARD = 7;

// Runs before the client starts, so that the server already holds the address and the treasure
// when the player arrives.
void withHistory(Game& game) {
    game.server.feature<server::DeliveryAddresses>().set(game.role().id, {{"phoneNum", "13800138000"},
                                                                          {"address", "珊瑚路7号"},
                                                                          {"name", "Marina"},
                                                                          {"province", "河北省"},
                                                                          {"city", "石家庄市"},
                                                                          {"qq", "10001"}});
    game.role().treasure = 120;
}

/// A round of the card that the player joined and won, announced, and one of the phone still running.
void withRounds(Game& game) {
    auto& hunt = game.server.feature<server::FundService>();
    withHistory(game);
    // The joins below go through the client's controller, so the client has to be running by then;
    // the fills act on the server directly.
    startWithRecord(game);
    controller<FundCtrl>()->join(PHONE, 1, 2, 10);
    hunt.fixWinner(game.role().id);
    controller<FundCtrl>()->join(CARD, 1, 4, 10);
    game.player.wait(0.5);
    // The draw adds up the hunt's last five entries.
    hunt.fill(BARS, 3, "Dory");
    game.player.wait(0.5);
    hunt.fill(CREDIT, 2, "Coral");
    game.player.wait(0.5);
    // The fifth purchase, after two joins and two fills, so the draw has its five entries. The
    // phone gets no fill, which leaves its round open.
    hunt.fill(CARD, 10, "Nemo");
    // One second more than the delay, so that the draw is over before a view opens.
    game.player.wait(server::FundService::DRAW_DELAY + 1);
}

GalleryEntry::Show opened(std::vector<std::string> taps, FundViewParams params = {}) {
    return [taps = std::move(taps), params](Game& game) {
        withRounds(game);
        viewManager->showView(FUND_VIEW, params);
        game.player.wait(1);
        // The pause after each tap matters: a later target may exist only once the earlier tap has
        // opened its page.
        for (const std::string& target : taps) game.player.tap(target).wait(1);
    };
}

/// The step guide's ring round a tile, a button and a tab of the hunt, as the treasure-hunt chain meets them.
GalleryEntry::Show guided(std::vector<std::string> taps, int step) {
    return [taps = std::move(taps), step](Game& game) {
        // `taps` is copied rather than moved, because the same entry is shown again in the next
        // language. The guide comes last, when the taps have brought up what its ring goes round.
        opened(taps)(game);
        viewManager->showGuide({.guideId = step});
    };
}

const GalleryEntry grid{FUND_VIEW, opened({})};
const GalleryEntry guideItem{FUND_VIEW, "guide_item", guided({}, 4), GUIDE_IN_FRONT};
const GalleryEntry guideBuy{FUND_VIEW, "guide_buy", guided({"pnlShopItem1"}, 5), GUIDE_IN_FRONT};
const GalleryEntry guideRecords{FUND_VIEW, "guide_records", guided({}, 6), GUIDE_IN_FRONT};
const GalleryEntry join{FUND_VIEW, "join", opened({"pnlShopItem1"})};
// The card's first round is drawn, so its panel lists a past winner.
const GalleryEntry joinAgain{FUND_VIEW, "join_past", opened({"pnlShopItem" + std::to_string(CARD)})};
const GalleryEntry past{FUND_VIEW, "past", opened({"tabItem3/item_btn", "btnPast"})};
const GalleryEntry formula{FUND_VIEW, "formula", opened({"tabItem3/item_btn", "btnPast", "btnCalInfo", "pnlShow"})};
const GalleryEntry running{FUND_VIEW, "running", opened({"guide_fund_records"})};
// The view's parameters choose the tab and the page within it, so no taps are needed. `won`
// differs only in the page.
const GalleryEntry drawn{FUND_VIEW, "drawn",
                         opened({}, {FundConst::FundTab::FUND_RECORDS, FundConst::Records::FUND_FINISH})};
const GalleryEntry won{FUND_VIEW, "won",
                       opened({}, {FundConst::FundTab::FUND_RECORDS, FundConst::Records::FUND_REWARD})};
// The tap opens a pop-up over the records, so only the buttons in "alertLayer" have to be within
// reach.
const GalleryEntry numbers{
    FUND_VIEW,
    "numbers",
    opened({"pnlItemFinish"}, {FundConst::FundTab::FUND_RECORDS, FundConst::Records::FUND_FINISH}),
    {.front = "alertLayer"}};
const GalleryEntry latest{FUND_VIEW, "latest", opened({"tabItem3/item_btn"})};
const GalleryEntry address{FUND_VIEW, "address", opened({"tabItem4/item_btn", "pnlProvince"})};

const GalleryEntry help{FUND_HELP_VIEW, [](Game& game) {
                            startWithRecord(game);
                            viewManager->showView(FUND_HELP_VIEW);
                            game.player.wait(0.5).tap("pnlShow").wait(0.5);
                        }};
// Taps by path, since each help entry has a "pnlShow" of its own.
const GalleryEntry helpOpen{FUND_HELP_VIEW, "open", [](Game& game) {
                                startWithRecord(game);
                                viewManager->showView(FUND_HELP_VIEW);
                                game.player.wait(0.5);
                                for (const char* entry : {"helpEntry2/pnlShow", "helpEntry3/pnlShow"})
                                    game.player.tap(entry).wait(0.3);
                            }};
const GalleryEntry notice{CONGRATULATION_VIEW, [](Game& game) {
                              startWithRecord(game);
                              viewManager->showView(
                                  CONGRATULATION_VIEW,
                                  CongratulationParams{.round = 12, .name = game.say({"智能手机", "Smartphone"})});
                          }};

void openShop(Game& game) {
    withRounds(game);
    viewManager->showView(EXCHANGE_VIEW);
    game.player.wait(1);
}

const GalleryEntry shop{EXCHANGE_VIEW, openShop};
const GalleryEntry confirm{EXCHANGE_VIEW,
                           "confirm",
                           [](Game& game) {
                               openShop(game);
                               // Stops short of "btnOk", so the question stays on the screen and
                               // nothing is ordered.
                               game.player.tap("pnlExchangeItem1/btnBuy").wait(0.5);
                           },
                           {.front = "alertLayer"}};
const GalleryEntry noOrders{EXCHANGE_RECORDS_VIEW, "empty", [](Game& game) {
                                startWithRecord(game);
                                viewManager->showView(EXCHANGE_RECORDS_VIEW);
                                game.player.wait(0.5);
                            }};
const GalleryEntry orders{EXCHANGE_RECORDS_VIEW, [](Game& game) {
                              openShop(game);
                              // The seeded 120 has already gone through two joins, so the four
                              // purchases get 300 more to draw on.
                              game.server.feature<server::Wallet>().addTreasure(game.role(), 300);
                              // Item 1 comes twice, which gives the list a repeated order. Each
                              // purchase is confirmed before the next begins, and the records open
                              // only after the last.
                              for (const int item : {1, 3, 2, 1}) {
                                  game.player.tap(fmt::format("pnlExchangeItem{}/btnBuy", item)).tap("btnOk").wait(0.5);
                              }
                              viewManager->showView(EXCHANGE_RECORDS_VIEW);
                              game.player.wait(0.5);
                          }};
const GalleryEntry contact{EXCHANGE_CONTACT_VIEW, [](Game& game) {
                               withRounds(game);
                               viewManager->showView(EXCHANGE_CONTACT_VIEW);
                               game.player.wait(0.5);
                           }};

}  // namespace
}  // namespace reef::test
