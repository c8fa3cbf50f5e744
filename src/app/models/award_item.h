#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace reef {

class Json;

/// One reward. An id of 0 and an empty text mean "none".
struct AwardItem {
    /// A row of `material`.
    int goodsId = 0;
    std::optional<std::int64_t> amount;
    /// A row of `shop_gun`, granted for `time` seconds, or for good when that is 0.
    int gunId = 0;
    std::int64_t time = 0;
    /// A row of `currency`.
    int currencyId = 0;
    /// A real-world prize, by the `prizeId` column of `prize`.
    int prizeId = 0;
    /// The image is "icon/" + icon + ".png".
    std::string icon;
    std::string name;
    std::optional<float> fontSize;

    /// From an entry of a data table or a web reply.
    static AwardItem fromJson(const Json& entry);

    /// From a message with some of these fields, and from a list of them.
    template <class Message>
    static AwardItem of(const Message& message) {
        AwardItem item;
        if constexpr (requires { message.goodsId; }) item.goodsId = message.goodsId;
        if constexpr (requires { message.amount; }) item.amount = message.amount;
        if constexpr (requires { message.gunId; }) item.gunId = message.gunId;
        if constexpr (requires { message.time; }) item.time = message.time;
        if constexpr (requires { message.currencyId; }) item.currencyId = message.currencyId;
        if constexpr (requires { message.prizeId; }) item.prizeId = message.prizeId;
        return item;
    }
    template <class Message>
    static std::vector<AwardItem> listOf(const std::vector<Message>& messages) {
        std::vector<AwardItem> items;
        items.reserve(messages.size());
        for (const Message& message : messages) items.push_back(of(message));
        return items;
    }
};

/// What `showAwards` of the view manager celebrates: a gun when `gunId` is set, else the `awards`.
struct AwardParams {
    std::vector<AwardItem> awards;
    int gunId = 0;
    /// Replaces the gun's own name.
    std::string name;
    /// Of a single reward's text.
    std::optional<float> fontSize;
    /// Runs once, as the pop-up closes.
    std::function<void()> callback;

    /// The gun pop-up for a gun, under `gunName` when there is one; a list of one for anything else.
    static AwardParams of(const AwardItem& award, std::string gunName = {});
};

}  // namespace reef
