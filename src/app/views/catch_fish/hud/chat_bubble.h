#pragma once

#include "engine/ui/panel.h"

namespace reef {

struct ChatRow;

/// What a player says, with its sound, for two seconds. Its position is the tip of its tail.
class ChatBubble : public Panel {
public:
    /// At a top seat it `hangs` below that point.
    ChatBubble(const ChatRow& row, bool hangs) : row_(row), hangs_(hangs) {}

private:
    void onCreate() override;
    Ref<Node> makeContent() const;

    const ChatRow& row_;
    bool hangs_;
};

}  // namespace reef
