#include "app/protocol/chat.h"
#include "server/room_service.h"

namespace reef::server {
namespace {

/// Passes a face or a phrase on to everybody in the speaker's room, the speaker included.
class ChatService : public Feature {
public:
    explicit ChatService(LocalServer& server) : Feature(server) { on(M_Chat.speakToWorld, &ChatService::speak); }

private:
    ErrorCode speak(Role& role, const msg::chat::Speech& speech) {
        Room* room = feature<RoomService>().roomOf(role.id);
        if (room == nullptr || table("chat").find(speech.msgId) == nullptr) return SystemError::argument;
        room->tell(M_Chat.handleSpeakToWorld, {speech.msgId, role.id});
        return SystemError::success;
    }
};

const FeatureRegistration<ChatService> registration;

}  // namespace
}  // namespace reef::server
