/*
 * Declares the marquee table, byte 0x05, with one request for the notices and four pushes that
 * follow.
 */
#pragma once

#include "app/protocol/modules.h"
#include "msg/marquee.h"

namespace reef {

struct MarqueeMessages : ModuleTable {
    using ModuleTable::ModuleTable;

    Request<NoBody, msg::marquee::Notices> getMessage{this, 0x01, "getMessage"};

    Push<msg::marquee::KeyWords> handleSendMsgByKeyWord{this, 0xa1, "handleSendMsgByKeyWord"};
    Push<msg::marquee::Notice> handleSendMsgBySentence{this, 0xa2, "handleSendMsgBySentence"};
    // Has the same body type as handleSendMsgBySentence; only the ids, 0x05a3 and 0x05a2, tell the
    // two apart.
    Push<msg::marquee::Notice> handleAltMsg{this, 0xa3, "handleAltMsg"};
    Push<msg::marquee::Withdrawal> handleDelMsg{this, 0xa4, "handleDelMsg"};
};

inline const MarqueeMessages M_Marquee{MODULE::MARQUEE};

}  // namespace reef
