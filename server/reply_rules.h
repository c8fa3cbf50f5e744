#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "utils/protocol/system_error.h"

namespace reef {
class Scheduler;
}

namespace reef::server {

/// How a test wants the replies to one kind of request spoiled. The calls can be chained and combined, and hold until
/// `restore`: `server.game().replyTo(M_Mail.readMail).refuse(MailError::invalidMail).delay(2).once()`.
class ReplyRule {
public:
    /// Answers with this error code without running the handler.
    ReplyRule& refuse(ErrorCode code) { return refuse(static_cast<int>(code)); }
    ReplyRule& refuse(int code) {
        refusal = code;
        return *this;
    }
    /// Web only: answers with this HTTP status without running the handler.
    ReplyRule& failWithStatus(int code) {
        status = code;
        return *this;
    }

    /// With all that follow, the handler still runs at once. This one reports success with other body bytes.
    ReplyRule& replaceBytes(std::string bytes) {
        body = std::move(bytes);
        return *this;
    }
    /// Web only: passes the body that the handler made through `change`.
    ReplyRule& rewrite(std::function<std::string(const std::string&)> change) {
        rewriting = std::make_shared<const std::function<std::string(const std::string&)>>(std::move(change));
        return *this;
    }
    ReplyRule& delay(double seconds) {
        delaySeconds = seconds;
        return *this;
    }
    /// Sends the header and that many bytes of the body, then closes the connection.
    ReplyRule& cut(std::size_t bodyBytes) {
        keptBytes = bodyBytes;
        ending = Ending::Close;
        return *this;
    }
    /// The same, but the connection stays open.
    ReplyRule& stall(std::size_t bodyBytes) {
        keptBytes = bodyBytes;
        ending = Ending::StayOpen;
        return *this;
    }
    /// Closes the connection without a byte.
    ReplyRule& hangUp() {
        silent = true;
        ending = Ending::Close;
        return *this;
    }
    /// Never answers.
    ReplyRule& withhold() {
        silent = true;
        ending = Ending::StayOpen;
        return *this;
    }

    /// Spoils only the next reply.
    ReplyRule& once() {
        onlyOnce = true;
        return *this;
    }
    void restore() { *this = {}; }

    bool operator==(const ReplyRule&) const = default;

    enum class Ending { AsUsual, Close, StayOpen };

    std::optional<int> refusal;
    std::optional<int> status;
    std::optional<std::string> body;
    std::shared_ptr<const std::function<std::string(const std::string&)>> rewriting;
    double delaySeconds = 0;
    std::optional<std::size_t> keptBytes;
    bool silent = false;
    Ending ending = Ending::AsUsual;
    bool onlyOnce = false;

    /// What goes out of a reply whose last `bodySize` bytes are its body.
    std::string bytesToSend(std::string reply, std::size_t bodySize) const;
    /// Runs `send` now, or after the delay.
    void whenDue(Scheduler& timers, std::function<void()> send) const;
};

/// The rules of one peer, by the name of the request, and one more for every request that has none of its own.
class ReplyRules {
public:
    ReplyRule& of(std::string_view name) { return byName_[std::string(name)]; }
    ReplyRule& ofAll() { return forAll_; }

    /// The rule for a request that has just come; one that was for a single reply is used up.
    ReplyRule take(std::string_view name);

private:
    std::map<std::string, ReplyRule, std::less<>> byName_;
    ReplyRule forAll_;
};

}  // namespace reef::server
