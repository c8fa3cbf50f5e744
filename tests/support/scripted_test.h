#pragma once

#include <type_traits>

#include "support/game_test.h"

namespace reef::test {

/// A game test that speaks for the server, to give the client replies and pushes of its own choosing.
class ScriptedTest : public GameTest {
protected:
    /// Has the server grant the request that was just sent, and waits for that.
    template <class Body, class Data>
    void answer(const Request<Body, Data>& proto, const std::type_identity_t<Data>& body = {}) {
        server.game().replaceReply(proto, body).once();
        player.wait(Player::REACTION_TIME);
    }

    /// Sends a push and waits for it to arrive.
    template <class Data>
    void push(const Push<Data>& proto, const std::type_identity_t<Data>& body) {
        server.game().pushToAll(proto, body);
        player.wait(Player::REACTION_TIME);
    }
};

}  // namespace reef::test
