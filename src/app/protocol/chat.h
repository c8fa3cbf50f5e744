/*
 * Declares the world chat: a request sends a `Speech`, and a push delivers each `ChatMessage`.
 */
#pragma once

#include "app/protocol/modules.h"
#include "msg/chat.h"

namespace reef {

struct ChatMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    Request<msg::chat::Speech, NoBody> speakToWorld{this, 0x01, "speakToWorld"};

    Push<msg::chat::ChatMessage> handleSpeakToWorld{this, 0xa1, "handleSpeakToWorld"};
};

inline const ChatMessages M_Chat{MODULE::CHAT};

}  // namespace reef
