/*
 * Says phrases through the chat view and checks that a message is kept only once the server has
 * sent it back. The own player's messages and pushed ones end in the same model list, from which
 * the view shows those with a phrase.
 */
#include "app/controllers/chat_ctrl.h"
#include "support/battle_test.h"

namespace reef::test {
namespace {

using testing::ElementsAre;
using Chat = BattleTest;

TEST_F(Chat, WhatIsSaidComesBackFromTheServerAndOnlyPhrasesAreListed) {
    role().nickname = "<br />Ann";
    battle.enter();
    viewManager->showView(CHAT_VIEW);
    player.tap("say20").waitForClosed(CHAT_VIEW);
    viewManager->showView(CHAT_VIEW);
    player.tap("tabMsg").tap("tabMsg").tap("say22").waitForClosed(CHAT_VIEW);
    EXPECT_TRUE(player.sees("Nice shot!")) << "in the bubble at the seat";
    EXPECT_EQ(modelOf<ChatCtrl>().getMsgList().size(), 2U);

    viewManager->showView(CHAT_VIEW);
    player.tap("tabChat");
    for (const int id : {1, 999, 21}) battle.push(M_Chat.handleSpeakToWorld, {.msgId = id, .sender = 5});
    EXPECT_THAT(player.textsIn("listChat"),
                ElementsAre("<br />Ann", "Nice shot!", "A player who left", "Hello, everyone!"));
}

TEST_F(Chat, ARefusedMessageIsNotKept) {
    startConnected();
    viewManager->showView(CHAT_VIEW);
    player.tap("say1").waitForClosed(CHAT_VIEW);
    EXPECT_EQ(sent(M_Chat.speakToWorld).size(), 1U);
    EXPECT_TRUE(modelOf<ChatCtrl>().getMsgList().empty());
    EXPECT_FALSE(player.texts().empty()) << "the refusal is shown";
}

}  // namespace
}  // namespace reef::test
