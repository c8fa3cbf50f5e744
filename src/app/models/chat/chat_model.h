#pragma once

#include <string>
#include <vector>

#include "app/models/model_base.h"
#include "app/protocol/chat.h"

namespace reef {

class Json;

using ChatMessage = msg::chat::ChatMessage;

/// One of the faces and phrases that players can say.
struct ChatRow {
    static constexpr std::string_view TABLE = "chat";
    static constexpr int FACE = 1, PHRASE = 2;
    static ChatRow fromJson(const Json& row);

    bool isFace() const { return type == FACE; }
    std::string faceImage() const { return content + ".png"; }

    int id = 0;
    int type = 0;
    /// A face's frame without its extension, or the phrase in the player's language.
    std::string content;
    std::string sound;
};

/// Everything that was said in the player's rooms since the login. A message may name a row that the table lacks.
class ChatModel : public ModelBase {
public:
    static constexpr Event<ChatMessage> EVENT_RECEIVE_MSG{"EVENT_RECEIVE_MSG"};

    void onSpeakToWorld(const ChatMessage& message);
    /// Oldest first.
    const std::vector<ChatMessage>& getMsgList() const { return history_; }

private:
    std::vector<ChatMessage> history_;
};

}  // namespace reef
