/*
 * Keeps one code per phone in memory: `send` replaces and logs it, `redeem` spends it, and
 * `codeFor` reads it without costing a try.
 */
#include "server/sms_codes.h"

#include "engine/base/log.h"

namespace reef::server {
namespace {

constexpr int LOWEST_CODE = 100000;
constexpr int HIGHEST_CODE = 999999;

const FeatureRegistration<SmsCodes> registration;

}  // namespace

bool SmsCodes::send(const std::string& phone) {
    if (const auto last = sent_.find(phone); last != sent_.end() && now() - last->second.time < RESEND_PAUSE) {
        return false;
    }
    // The whole entry is replaced, so the tries start again at 5.
    sent_[phone] = {std::to_string(random().between(LOWEST_CODE, HIGHEST_CODE)), now()};
    logInfo("server: SMS to {}: your code is {}", phone, codeFor(phone));
    return true;
}

bool SmsCodes::redeem(const std::string& phone, const std::string& code) {
    const auto found = sent_.find(phone);
    if (found == sent_.end()) return false;
    Sent& sent = found->second;
    // At exactly 600 seconds the code still passes; after five wrong tries even the right one
    // fails.
    if (sent.triesLeft == 0 || now() - sent.time > LIFETIME) return false;
    --sent.triesLeft;
    if (sent.code != code) return false;
    // This also ends the resend pause.
    sent_.erase(found);
    return true;
}

std::string SmsCodes::codeFor(const std::string& phone) const {
    const auto found = sent_.find(phone);
    return found != sent_.end() ? found->second.code : "";
}

}  // namespace reef::server
