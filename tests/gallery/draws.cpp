/*
 * Defines the gallery's pictures of the games of chance: lucky bag, treasure hunt, wishing well,
 * lucky ticket, fruit machine, blessing, crazy box and chests. Random results are made repeatable
 * with fixNext, which takes the name of a draw and the results it is to give, and has to come
 * before the tap or the time skip that draws. What the player owns is put on the server before
 * startAsRegular logs in, so the client starts with it. Reward pop-ups are closed after a draw,
 * since the picture is of the board beneath.
 */
#include "server/draws.h"
#include "app/controllers/crazy_box_ctrl.h"
#include "app/controllers/fund_ctrl.h"
#include "app/controllers/lucky_ticket_ctrl.h"
#include "app/protocol/lottery.h"
#include "gallery/gallery.h"
#include "server/blessing.h"
#include "server/lucky_bag.h"
#include "server/role_service.h"

namespace reef::test {
namespace {

void seedPrizes(Game& game, const std::string& draw) {
    auto& draws = game.server.feature<server::Draws>();
    // The first element names its type because a braced list of bare pairs has none to deduce; the
    // others follow it. Each pair holds the same prize in Chinese and English, and say makes one
    // text of it for the record.
    for (const server::Words prize : {server::Words{"50元话费", "50 Phone Credit"},
                                      {"100元购物卡", "100 Gift Card"},
                                      {"珊瑚探险家平板电脑 256 GB", "Reef Explorer Tablet 256 GB"},
                                      {"500元购物卡", "500 Gift Card"}}) {
        draws.recordPrize(draw, game.role().id, game.say(prize));
    }
}

/// A long-time player in the lobby, with cards to spend and a delivery address.
void startAsRegular(Game& game) {
    // This is the server's own record, so the changes have to be made before the game starts in
    // the lobby. The nickname is also used by the huntRanking entry to find the player's row.
    server::Role& role = game.role();
    role.nickname = "深海里的老船长";
    role.treasure = 2680;
    role.gold = 86400000;
    game.startInLobby();
    // Closed so that the running announcements do not lie over the pictures.
    viewManager->close(MARQUEE_VIEW);
    // The address goes straight into the client's model, and so comes after the start.
    modelOf<FundCtrl>().setAddressInfo({.phoneNum = "13800000000", .address = "7 Coral Lane"});
}

/// Draws once with each of the next results, from other players and then from the player, and closes the rewards.
void drawOn(Game& game, const std::string& draw, const std::vector<int>& results, const std::string& button) {
    // All results are queued at once and each tap takes the next: {9, 3, 11} means three taps,
    // with eight seconds after each for the draw to play out.
    game.server.feature<server::Draws>().fixNext(draw, results);
    for (std::size_t i = 0; i < results.size(); ++i) {
        game.player.tap(button).wait(8);
        // A draw may end in the view for one reward or in the one for several, so both are closed
        // before the next tap on the board.
        viewManager->close(AWARD_VIEW);
        viewManager->close(AWARDS_VIEW);
    }
}

/// The won prizes of `draw` in their pop-up, over the board that opens it.
void prizesOver(Game& game, const std::string& draw, const ViewKey& board, const ViewKey& popup) {
    // The prizes are recorded before the game starts, so they are there when the pop-up asks for
    // them. The board gets half a second to open, which puts the pop-up on top of it.
    seedPrizes(game, draw);
    startAsRegular(game);
    viewManager->showView(board);
    game.player.wait(0.5);
    viewManager->showView(popup);
}

const GalleryEntry luckyBagPrizes{LUCKY_BAG_RECORD,
                                  [](Game& game) { prizesOver(game, "lucky_bag", LUCKY_BAG, LUCKY_BAG_RECORD); }};
const GalleryEntry noLuckyBagPrizes{LUCKY_BAG_RECORD, "empty", [](Game& game) {
                                        // No prizes are seeded and no board is opened, so the
                                        // pop-up stands alone with an empty list.
                                        game.startConnected();
                                        viewManager->showView(LUCKY_BAG_RECORD);
                                    }};

const GalleryEntry huntBoard{LOTTERY_VIEW, [](Game& game) {
                                 startAsRegular(game);
                                 viewManager->showView(LOTTERY_VIEW);
                                 drawOn(game, "lottery", {9, 3, 11}, "btnOpen1");
                             }};
const GalleryEntry huntBoardTenDraws{
    LOTTERY_VIEW, "ten", [](Game& game) {
        startAsRegular(game);
        viewManager->showView(LOTTERY_VIEW);
        // A single tap on this button uses up all ten results, unlike drawOn, where a tap takes
        // one. The list gives 1 twice, 5 three times, 9 four times and 14 once, so the ten draws
        // include repeats.
        game.server.feature<server::Draws>().fixNext("lottery", {1, 1, 5, 5, 5, 9, 9, 9, 9, 14});
        game.player.tap("btnOpen2").wait(3);
        viewManager->close(AWARDS_VIEW);
        game.player.tap("chkMyRecords");
    }};

const GalleryEntry huntBoardEmpty{LOTTERY_VIEW, "empty", [](Game& game) {
                                      startAsRegular(game);
                                      viewManager->showView(LOTTERY_VIEW);
                                  }};

const GalleryEntry huntPrizes{LOTTERY_PRIZE,
                              [](Game& game) { prizesOver(game, "lottery", LOTTERY_VIEW, LOTTERY_PRIZE); }};
const GalleryEntry huntRanking{LOTTERY_RANK, [](Game& game) {
                                   // Must come before the loop below, because it sets the nickname
                                   // that the names are compared with.
                                   startAsRegular(game);
                                   msg::lottery::Ranking ranking;
                                   const char* names[] = {"Coral Queen",     "海底两万里",  "Barnacle Bill",
                                                          "深海里的老船长",  "SeaHorse_77", "珊瑚猎手",
                                                          "Captain Nemo Jr", "Pearl Diver"};
                                   int draws = 1280;
                                   for (const char* name : names) {
                                       // The fourth name is the player's, so that row alone
                                       // carries the player's id and the others 0. The draws fall
                                       // by 137 a row, from 1280 to 869 for the player and 321 for
                                       // the last, and the amount is 3750 times the draws: 869
                                       // gives 3258750.
                                       const bool self = std::string(name) == game.role().nickname;
                                       ranking.items.push_back({self ? game.role().id : 0, name, draws, draws * 3750L});
                                       draws -= 137;
                                   }
                                   // The reply serves one request and is put in place before
                                   // either view opens, so the first request for the ranking
                                   // receives it.
                                   game.server.game().replaceReply(M_Lottery.getRank, ranking).once();
                                   viewManager->showView(LOTTERY_VIEW);
                                   viewManager->showView(LOTTERY_RANK);
                               }};

const GalleryEntry well{WISHWELL, [](Game& game) {
                            startAsRegular(game);
                            viewManager->showView(WISHWELL);
                            drawOn(game, "wishwell", {18}, "btnOpen1");
                        }};
const GalleryEntry wellPrizes{MY_WISHWELL, [](Game& game) { prizesOver(game, "wishwell", WISHWELL, MY_WISHWELL); }};
const GalleryEntry blessPrizes{BLESSING_AWARDS,
                               [](Game& game) { prizesOver(game, "bless", BLESSING_VIEW, BLESSING_AWARDS); }};

const GalleryEntry luckyBags{LUCKY_BAG, [](Game& game) {
                                 // Three bags for the three taps below, given before the login so
                                 // that the client knows of them from the start.
                                 game.server.feature<server::LuckyBagGame>().giveBags(game.role().id, 3);
                                 startAsRegular(game);
                                 viewManager->showView(LUCKY_BAG);
                                 game.server.feature<server::Draws>().fixNext("lucky_bag", {68, 18, 41});
                                 for (int i = 0; i < 3; ++i) {
                                     game.player.tap("btnOpen1").wait(1);
                                     // Closes what the opened bag has brought up but keeps the
                                     // lucky bag's own view, whose button the next turn of the
                                     // loop taps again.
                                     viewManager->closeAll({LUCKY_BAG});
                                 }
                             }};

/// A lucky ticket whose first round the player bet in and saw drawn, in the second round's betting.
void playTwoRounds(Game& game) {
    startAsRegular(game);
    viewManager->showView(LUCKY_TICKET);
    game.player.wait(0.5);
    // The numbers are texts because leading zeros count. With 40123 drawn below, the second bet
    // matches in full, while the first shares just its last four digits, 0123.
    controller<LuckyTicketCtrl>()->bet("00123", 2);
    controller<LuckyTicketCtrl>()->bet("40123", 1);
    game.server.feature<server::Draws>().fixNext("lucky_ticket", {40123});
    // Time is skipped in two steps, first past the betting and then past the draw into the next
    // round. The wait after each lets the client take in the change before the clock jumps again.
    for (const double seconds : {600, 120}) {
        game.skipTime(seconds);
        game.player.wait(1.5);
    }
    // Both skips are over by now, so this bet belongs to the second round.
    controller<LuckyTicketCtrl>()->bet("77777", 3);
    game.player.wait(0.5);
}

const GalleryEntry ticket{LUCKY_TICKET, playTwoRounds};
const GalleryEntry ticketDrawn{LUCKY_TICKET, "drawn", [](Game& game) {
                                   playTwoRounds(game);
                                   // Another 600 seconds end the second round's betting too, and
                                   // the wait gives its draw time to appear.
                                   game.skipTime(600);
                                   game.player.wait(1.5);
                                   game.player.tap("chkRecords");
                               }};
const GalleryEntry guess{LUCKY_GUESS, [](Game& game) {
                             startAsRegular(game);
                             viewManager->showView(LUCKY_TICKET);
                             // The tap on btnGuess opens a further view, and the chain waits for
                             // it because the next two buttons are inside it.
                             game.player.tap("btnGuess").waitFor(LUCKY_GUESS).tap("btnRandom").tap("btnAdd");
                         }};
const GalleryEntry guesses{LUCKY_GUESS_RESULT, [](Game& game) {
                               playTwoRounds(game);
                               game.player.tap("btnDetail");
                           }};
const GalleryEntry tiers{LUCKY_GUESS_RESULT, "tiers", [](Game& game) {
                             playTwoRounds(game);
                             // The records are switched on first, so the details opened here are
                             // those of a past round and not of the one being bet on.
                             game.player.tap("chkRecords").tap("btnDetail");
                         }};

const GalleryEntry fruitMachine{FRUIT_VIEW,
                                [](Game& game) {
                                    startAsRegular(game);
                                    viewManager->showView(FRUIT_VIEW);
                                    // One spin uses all three results. The third differs from the
                                    // first two, and the spin loses.
                                    game.server.feature<server::Draws>().fixNext("fruit", {6, 6, 5});
                                    game.player.tap("btnStart").wait(2.5);
                                },
                                // While the toast of the losing spin still shows.
                                {.settleTime = 0.2}};
const GalleryEntry fruitPayTableHidden{FRUIT_VIEW, "folded", [](Game& game) {
                                           startAsRegular(game);
                                           viewManager->showView(FRUIT_VIEW);
                                           // The pay table is open when the view appears, and this
                                           // tap folds it away; the half second lets the movement
                                           // finish.
                                           game.player.tap("btnRule").wait(0.5);
                                       }};

const GalleryEntry blessing{BLESSING_VIEW, [](Game& game) {
                                auto& luck = game.server.feature<server::BlessingGame>();
                                // Full luck is 1000000, as in the blessingFull entry. The first
                                // item is thus 1200 short of full and the fourth is full, while
                                // the item tapped below has no luck set here.
                                luck.setLuck(game.role().id, 1, 998800);
                                luck.setLuck(game.role().id, 4, 1000000);
                                startAsRegular(game);
                                viewManager->showView(BLESSING_VIEW);
                                game.player.tap("pnlItem_2").wait(0.5);
                            }};
const GalleryEntry blessingFull{BLESSING_VIEW, "full", [](Game& game) {
                                    game.server.feature<server::BlessingGame>().setLuck(game.role().id, 1, 1000000);
                                    startAsRegular(game);
                                    viewManager->showView(BLESSING_VIEW);
                                }};

/// A player whose recharges have earned five openings of the first cycle.
void startRecharged(Game& game) {
    // Set before the login, as the openings are worked out from the recharges and not given
    // directly.
    game.server.feature<server::RoleService>().profileOf(game.role().id).chargeNum = 300;
    startAsRegular(game);
}

const GalleryEntry crazyBoxWaiting{CRAZY_BOX_VIEW, [](Game& game) {
                                       startRecharged(game);
                                       viewManager->showView(CRAZY_BOX_VIEW);
                                   }};
const GalleryEntry crazyBoxDrawing{CRAZY_BOX_VIEW, "drawing", [](Game& game) {
                                       startRecharged(game);
                                       viewManager->showView(CRAZY_BOX_VIEW);
                                       // Two results for the two items tapped below. The draw is
                                       // started with btnLottery and given a second before the
                                       // first item is opened.
                                       game.server.feature<server::Draws>().fixNext("crazy_box", {12, 3});
                                       game.player.tap("btnLottery").wait(1).tap("pnlItem_5").wait(1);
                                       // The reward lies over the board, so it is closed before
                                       // the next item is tapped, and again at the end to leave
                                       // both opened items in view.
                                       viewManager->close(AWARD_VIEW);
                                       game.player.tap("pnlItem_10").wait(0.5);
                                       viewManager->close(AWARD_VIEW);
                                   }};
const GalleryEntry crazyBoxPrizes{CRAZY_BOX_REWARD, [](Game& game) {
                                      startRecharged(game);
                                      // The board is not opened here, so its data is asked for by
                                      // hand, with half a second for the answer before the prizes
                                      // are shown.
                                      controller<CrazyBoxCtrl>()->getInfo();
                                      game.player.wait(0.5);
                                      viewManager->showView(CRAZY_BOX_REWARD);
                                  }};

const GalleryEntry chests{BOX_VIEW, [](Game& game) {
                              startAsRegular(game);
                              viewManager->showView(BOX_VIEW);
                              // Several boxes have a button of this name, so the path picks the
                              // one in the second box. The purchase is paid from the balance that
                              // startAsRegular has set.
                              game.player.wait(1).tap("pnlBox2/btnBuy").wait(1);
                              viewManager->close(AWARD_VIEW);
                          }};

}  // namespace
}  // namespace reef::test
