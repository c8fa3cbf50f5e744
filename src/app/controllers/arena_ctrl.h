#pragma once

#include <functional>

#include "app/controllers/ctrl_base.h"
#include "app/models/arena/arena_model.h"

namespace reef {

/// Sends the arena's requests and hears its pushes. The server alone judges a password.
class ArenaCtrl : public Controller<ArenaModel> {
public:
    static constexpr std::string_view KEY = "arena";

    void getArenaList();
    void createArena(const msg::catch_fish::NewArena& params);
    void joinArena(const msg::catch_fish::ArenaJoin& params);
    void cancelJoinArena();
    void enterArena(int roomId);
    /// `done` runs on success only.
    void giveUpArena(int roomId, std::function<void()> done = {});
    void getDoingArena();

    void getArenaResults();
    void getArenaDayInfo();
    void getArenaWeekInfo();
    void getAwardInfo();

    /// Drops the pushes of a match from its countdown until its battle view exists.
    static void freezeEvents();
    static void unfreezeEvents();

private:
    void onCreate() override;
};

}  // namespace reef
