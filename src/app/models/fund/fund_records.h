#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The records of the treasure hunt's web replies. A field that is missing reads as 0 or as empty.
namespace reef {

class Json;

/// A prize of the grid, with its open round.
struct FundPrizeItem {
    static FundPrizeItem fromJson(const Json& record);

    int itemId = 0;
    std::string title;
    int round = 0;
    int count = 0;
    int maxJoinNum = 0;
    std::string image;
    std::string md5;
};

/// A drawn round of one prize.
struct FundPastRound {
    static FundPastRound fromJson(const Json& record);

    int round = 0;
    std::string nickname;
    int count = 0;
    std::int64_t ticketId = 0;
    std::string logTime;
};

struct FundCalcEntry {
    static FundCalcEntry fromJson(const Json& record);

    std::string time;
    std::string num;
    std::string nickname;
    bool flag = false;
};

/// How a round's lucky number was worked out.
struct FundCalcDetail {
    static FundCalcDetail fromJson(const Json& record);

    std::string aPoint;
    int maxJoinNum = 0;
    std::int64_t lucyNum = 0;
    std::vector<FundCalcEntry> records;
};

/// A round that the player joined: running, finished or won.
struct FundJoinRecord {
    static FundJoinRecord fromJson(const Json& record);

    int itemId = 0;
    int round = 0;
    std::string title;
    int maxJoinNum = 0;
    std::string image;
    std::string md5;
    int joinNum = 0;
    int leftNum = 0;
    std::optional<int> leftTime;
    std::vector<std::string> cardNums;
    int winJoinNum = 0;
    std::string winNickname;
    std::int64_t winNum = 0;
    int winRoleId = 0;
    std::string endTime;
    std::string status;
};

/// One of the latest drawn rounds of all prizes.
struct FundLatestRound {
    static FundLatestRound fromJson(const Json& record);

    int itemId = 0;
    int round = 0;
    std::string title;
    int winJoinNum = 0;
    int maxJoinNum = 0;
    std::string winNickname;
    std::string endTime;
    std::optional<int> leftTime;
    std::string image;
    std::string md5;
};

/// Something that the exchange shop sells for treasure cards.
struct ExchangeItem {
    static ExchangeItem fromJson(const Json& record);

    int itemId = 0;
    std::string title;
    std::int64_t price = 0;
    std::string image;
    std::string md5;
};

struct ExchangeRecord {
    static ExchangeRecord fromJson(const Json& record);

    std::string title;
    std::string price;
    std::string cTime;
    std::string status;
};

/// A question in plain text and its answer in rich text.
struct FundHelpEntry {
    static FundHelpEntry fromJson(const Json& record);

    std::string question;
    std::string reply;
};

/// Where prizes are shipped. It is never logged.
struct DeliveryAddress {
    static DeliveryAddress fromJson(const Json& record);

    std::string phoneNum;
    std::string name;
    std::string province;
    std::string city;
    std::string address;
    std::string qq;
};

/// A picture to fetch into the cache.
struct FundImageRequest {
    std::optional<int> itemId;
    std::string image;
    std::string md5;
    int retryTimes = 0;
};

struct FundJoinResult {
    int itemId = 0;
    int round = 0;
    /// The round's entries after this join, and those that this join bought.
    int joinedNum = 0;
    int joinNum = 0;
};

/// How full a round is, from 0 to 100; 0 for a round without size.
float roundPercent(int count, int maxJoinNum);

}  // namespace reef

namespace reef {

/// A province of the delivery-address form, with its cities in the order that they are offered.
struct AreaRow {
    static constexpr std::string_view TABLE = "area";
    static AreaRow fromJson(const Json& row);

    struct City {
        int id = 0;
        std::string name;
    };

    int id = 0;
    std::string name;
    std::vector<City> citys;
};

}  // namespace reef
