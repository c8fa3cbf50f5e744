#pragma once

#include "app/controllers/ctrl_base.h"
#include "app/models/chat/chat_model.h"

namespace reef {

/// The quick chat of the fishing rooms. What the player says is shown only when the server sends it back.
class ChatCtrl : public Controller<ChatModel> {
public:
    static constexpr std::string_view KEY = "chat";

    /// Takes the id of a row of the chat table.
    void speak(int id);

private:
    void onCreate() override;
};

}  // namespace reef
