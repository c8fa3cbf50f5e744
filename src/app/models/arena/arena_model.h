#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/models/award_item.h"
#include "app/models/model_base.h"
#include "msg/catch_fish.h"
#include "msg/rank.h"

namespace reef {

using ArenaRoom = msg::catch_fish::ArenaRoom;

/// A kind of arena room.
struct ArenaRow {
    static constexpr std::string_view TABLE = "arena_config";
    static ArenaRow fromJson(const Json& row);
    /// Null when there is no such kind.
    static const ArenaRow* find(int type, int level);

    std::string name;
    int type = 0;
    int level = 0;
    /// The entry fee.
    AwardItem bet;
    std::vector<AwardItem> award;
};

/// A room's display name: its kind's name and its id in at least three digits. A room of no known kind is named by
/// its id alone.
std::string arenaRoomName(int type, int level, int roomId);

/// The arena's rooms, the player's place among them, and the countdown to their match.
class ArenaModel : public ModelBase {
public:
    static constexpr int TYPE_GOLD = 1, TYPE_TREASURE = 2;
    enum ListChange { LIST_INIT, LIST_CHANGE, LIST_ADD, LIST_REMOVE };
    /// How far the delivery of a rank award is.
    struct State {
        static constexpr int DOING = 1, FINISHED = 2;
    };
    struct ListUpdate {
        ListChange type = LIST_INIT;
        std::optional<ArenaRoom> data;
    };
    using Records = std::vector<msg::catch_fish::ArenaRecord>;
    using Results = std::vector<msg::catch_fish::ArenaResult>;
    using RankAwards = std::vector<msg::rank::RankAward>;

    static constexpr Event<ListUpdate> EVENT_UPDATE_ARENA_LIST{"EVENT_UPDATE_ARENA_LIST"};
    static constexpr Event<> EVENT_JOIN_SUC{"EVENT_JOIN_SUC"};
    static constexpr Event<> EVENT_CANCEL_JOIN_SUC{"EVENT_CANCEL_JOIN_SUC"};
    static constexpr Event<> EVENT_UPDATE_JOIN_NUM{"EVENT_UPDATE_JOIN_NUM"};
    /// With the room's id: the own room began, and any room did.
    static constexpr Event<int> EVENT_ARENA_BEGAN{"EVENT_ARENA_BEGAN"};
    static constexpr Event<int> EVENT_OTHER_ARENA_BEGAN{"EVENT_OTHER_ARENA_BEGAN"};
    static constexpr Event<> EVENT_GET_DOING_ARENA{"EVENT_GET_DOING_ARENA"};
    static constexpr Event<Records> EVENT_ARENA_RECORD_DATA{"EVENT_ARENA_RECORD_DATA"};
    static constexpr Event<msg::catch_fish::PlayerGold> EVENT_UPDATE_ARENA_GOLD{"EVENT_UPDATE_ARENA_GOLD"};
    static constexpr Event<Results> EVENT_ARENA_OVER{"EVENT_ARENA_OVER"};
    static constexpr Event<msg::catch_fish::PlayerStateUpdate> EVENT_PLATER_STATE_UPDATE{"EVENT_PLATER_STATE_UPDATE"};
    static constexpr Event<msg::rank::Ranking> EVENT_ARENA_RANK_DAY_DATA{"EVENT_ARENA_RANK_DAY_DATA"};
    static constexpr Event<msg::rank::Ranking> EVENT_ARENA_RANK_WEEK_DATA{"EVENT_ARENA_RANK_WEEK_DATA"};
    static constexpr Event<RankAwards> EVENT_ARENA_RANK_AWARD{"EVENT_ARENA_RANK_AWARD"};

    void setArenaList(const msg::catch_fish::ArenaList& list);
    /// A snapshot without players means that the room is gone.
    void updateArenaInfo(const ArenaRoom& snapshot);
    const std::vector<ArenaRoom>& getArenaList() const { return rooms_; }

    void joinSuc(int roomId);
    void cancelJoinSuc();
    void giveUpArena();
    void clearJoin();
    /// Nothing while unknown, 0 in no room.
    std::optional<int> getMyRoomId() const { return myRoomId_; }
    bool isJoin() const { return myRoomId_.value_or(0) != 0; }
    /// Null unless the own room is in the list.
    const ArenaRoom* getJoinArena() const;

    /// For the own room, every such notice starts the countdown anew.
    void arenaBegan(int roomId);
    /// On the device's clock.
    std::optional<double> getBeginTime() const { return beginTime_; }
    /// Whole seconds until the match begins, 0 when no countdown runs: a tick that comes a moment early or late still
    /// counts 4, 3, 2, 1.
    int secondsToBegin() const;
    std::optional<int> getBeginRoomId() const { return beginRoomId_; }

    void setDoingArena(const msg::catch_fish::DoingArena& match);
    const std::optional<msg::catch_fish::DoingArena>& getDoingArena() const { return doing_; }
    /// A running match is entered from the banner only, never by the lobby's start button.
    static bool isDoingArena() { return false; }

    bool isReopenView() const { return reopenView_; }
    void setReopenView(bool reopen) { reopenView_ = reopen; }

    void setArenaRecord(const Records& records) { dispatchEvent(EVENT_ARENA_RECORD_DATA, records); }
    void arenaOver(const Results& results) { dispatchEvent(EVENT_ARENA_OVER, results); }
    void updatePlayerState(const msg::catch_fish::PlayerStateUpdate& state) {
        dispatchEvent(EVENT_PLATER_STATE_UPDATE, state);
    }
    void updateArenaGold(const msg::catch_fish::PlayerGold& gold) { dispatchEvent(EVENT_UPDATE_ARENA_GOLD, gold); }
    void setArenaDayRankInfo(const msg::rank::Ranking& ranking) { dispatchEvent(EVENT_ARENA_RANK_DAY_DATA, ranking); }
    void setArenaWeekRankInfo(const msg::rank::Ranking& ranking) { dispatchEvent(EVENT_ARENA_RANK_WEEK_DATA, ranking); }
    void setArenaRankAward(const RankAwards& awards) { dispatchEvent(EVENT_ARENA_RANK_AWARD, awards); }

private:
    std::vector<ArenaRoom> rooms_;
    std::optional<int> myRoomId_;
    std::optional<double> beginTime_;
    std::optional<int> beginRoomId_;
    std::optional<msg::catch_fish::DoingArena> doing_;
    bool reopenView_ = false;
};

}  // namespace reef
