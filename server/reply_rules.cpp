/*
 * Picks the reply rule for a request, trims the reply's bytes to it and times the sending.
 */
#include "server/reply_rules.h"

#include <algorithm>

#include "engine/time/scheduler.h"

namespace reef::server {

std::string ReplyRule::bytesToSend(std::string reply, std::size_t bodySize) const {
    if (silent) return {};
    // Of 110 bytes with a 100-byte body, keeping 30 leaves 40.
    if (keptBytes) reply.resize(reply.size() - bodySize + std::min(*keptBytes, bodySize));
    return reply;
}

void ReplyRule::whenDue(Scheduler& timers, std::function<void()> send) const {
    if (delaySeconds > 0) {
        timers.after(delaySeconds, std::move(send));
    } else {
        send();
    }
}

ReplyRule ReplyRules::take(std::string_view name) {
    const auto found = byName_.find(name);
    // A default-valued entry, such as a restored one, counts as absent.
    ReplyRule& stored = found != byName_.end() && found->second != ReplyRule{} ? found->second : forAll_;
    ReplyRule rule = stored;
    if (rule.onlyOnce) stored.restore();
    return rule;
}

}  // namespace reef::server
