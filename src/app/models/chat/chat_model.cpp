/*
 * Parses the chat table's rows and keeps the message history, announcing each message as it
 * arrives.
 */
#include "app/models/chat/chat_model.h"

#include "app/utils/lang.h"
#include "utils/json.h"

namespace reef {

ChatRow ChatRow::fromJson(const Json& row) {
    const int type = row["type"].asInt();
    const std::string content = row["content"].asString();
    // A face's content names a picture, so it bypasses the language lookup that a phrase goes
    // through.
    return {row["id"].asInt(), type, type == FACE ? content : _LANG(content), row["sound"].asString()};
}

void ChatModel::onSpeakToWorld(const ChatMessage& message) {
    // Stored before the event, so that a listener calling getMsgList already finds the message.
    history_.push_back(message);
    dispatchEvent(EVENT_RECEIVE_MSG, message);
}

}  // namespace reef
