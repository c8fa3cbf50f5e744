#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace reef {

class Json;

/// How the account service means a flag: anything but absence and false is set.
bool isSet(const Json& flag);
bool isExactlyTrue(const Json& flag);

struct Credentials {
    std::string account;
    std::string pwd;
};

/// One game server of the account-login reply.
struct ServerInfo {
    std::string addr;
    std::uint16_t port = 0;
    int sid = 0;
    std::string name;
    /// Whether it admits players.
    bool allowStatus = false;
    /// When a closed server opens, in seconds since the epoch.
    std::int64_t openTime = 0;

    static ServerInfo fromJson(const Json& record);
};

/// The reply to an account login or a registration, together with what the player logged in with.
struct AuthInfo {
    /// The account as the service knows it, which need not be what was typed: a bound phone number leads to it too.
    std::string accountName;
    std::vector<ServerInfo> serverList;
    /// These two prove the login to the game server.
    std::int64_t time = 0;
    std::string token;
    std::string password;
    std::string loginAccountName;

    static AuthInfo fromJson(const Json& record);
};

enum class NoticeType { NORMAL = 1, MAINTAIN = 2 };

struct Notice {
    NoticeType type = NoticeType::NORMAL;
    std::string title;
    /// Rich text.
    std::string content;

    static Notice fromJson(const Json& record);
};

struct NoticeInfo {
    /// Grows with each new set of notices.
    std::int64_t version = 0;
    std::vector<Notice> announce;

    /// Nothing for a record without a version, such as that of a refusal.
    static std::optional<NoticeInfo> read(const Json& record);
};

struct CustomerData {
    /// Rich text.
    std::string content;
};

/// The payment channels that this package offers.
struct GamePayItems {
    bool wxPay = false;
    bool AliPay = false;
    bool GpPay = false;
    bool XlPay = false;
    bool telkPay = false;

    /// From a text that holds a JSON array of channel numbers; nothing for any other text.
    static std::optional<GamePayItems> parse(const std::string& chargeIds);
    bool operator==(const GamePayItems&) const = default;
};

struct LoginType {
    bool isQQWeixinLogin = false;
};

/// What a channel's SDK says of the user whom it has logged in.
struct ChannelLogin {
    std::string sdkUserID;
    std::string sdkUsername;
    std::string token;
    std::string userID;
    std::string username;
    std::string extension;
    std::optional<int> channelID;
    std::optional<std::int64_t> appID;

    static ChannelLogin fromJson(const Json& record);
};

/// A channel user's standing on the own account platform.
struct TarvoUserData {
    /// Whether the user has an account there.
    bool tarvoUserId = false;
    std::optional<ChannelLogin> sdkParams;
};

/// The offer of a newer package.
struct DownType {
    enum class Flag { NONE = 0, REMIND = 1, FORCE = 2, CLOSED = 3, SWITCHED = 4, HALF_REMIND = 5 };

    Flag flag = Flag::NONE;
    std::string downloadUrl;
};

}  // namespace reef
