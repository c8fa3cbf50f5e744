/*
 * Fills the three tabs of a popup with faces, phrases and the history of received phrases. A tap
 * on a face or phrase sends its id through the chat controller and closes the popup. Stored
 * messages are added first and new ones as their events arrive, both through addReceived(), which
 * finds the wording by id in the chat table. The note for an empty history depends on the chosen
 * tab and on the entries, so a change of either refreshes it.
 */
#include <algorithm>

#include "app/controllers/catch_fish_ctrl.h"
#include "app/controllers/chat_ctrl.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/common_view/html_label.h"
#include "app/views/common_view/popup_view.h"
#include "app/views/view_registry.h"
#include "engine/ui/check_box.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"

namespace reef {
namespace {

constexpr std::size_t FACE_COLUMNS = 4;
constexpr float FACE_CELL = 85;
constexpr float FACE_OFFSET = 40;
constexpr float ENTRY_WIDTH = 340;
constexpr float MARGIN = 10;

struct Tab {
    std::string_view box;
    std::string_view list;
};
constexpr Tab TABS[] = {{"tabFace", "listFace"}, {"tabMsg", "listMsg"}, {"tabChat", "listChat"}};

Ref<HTMLLabel> makePhrase(const ChatRow& row) {
    return create<HTMLLabel>(HTMLLabelParams{.text = row.content, .fontSize = 22, .textWidth = 310});
}

Ref<HTMLLabel> makeSenderName(int roleId) {
    // The history spans rooms, and only this room's players are known by name.
    const RoomPlayer* sender = modelOf<CatchFishCtrl>().getPlayerInfo(roleId);
    const std::string name = sender != nullptr ? sender->nickname : _LANG("CHAT_SENDER_GONE");
    // The label reads markup, so the name is escaped to appear as it was typed.
    return create<HTMLLabel>(
        HTMLLabelParams{.text = escapeMarkup(name), .fontSize = 24, .textWidth = 320, .color = Color::rgb(0xffff00)});
}

Widget& addEntry(ListView& list, float height) {
    auto entry = create<ImageView>("common/box_4_bg.png", Rect{20, 20, 1, 1});
    entry->setSize({ENTRY_WIDTH, height});
    entry->setTouchEnabled(true);
    return list.addChild(std::move(entry));
}

void put(Node& entry, const Ref<Node>& label, Vec2 anchor, Vec2 position) {
    label->setAnchor(anchor);
    label->setPosition(position);
    entry.addChild(label);
}

/// The quick chat: faces and phrases to pick from, and the phrases that were said since the login.
class ChatView : public PopupView {
public:
    static constexpr std::string_view LAYOUT_NAME = "chat_view";

    ChatView()
        : PopupView({.size = {400, 450}, .title = _LANG("CHAT_TITLE"), .showClose = false, .isBlankClose = true},
                    LAYOUT_NAME) {}

private:
    void onCreate() override {
        std::vector<ChatRow> rows = _CONFIG<ChatRow>().rows();
        std::ranges::sort(rows, {}, &ChatRow::id);
        // The stable partition keeps the order by id within both groups. Phrases 1 and 3 with
        // faces 2 and 4 become 2, 4, 1, 3.
        const auto firstPhrase = std::stable_partition(rows.begin(), rows.end(), std::mem_fn(&ChatRow::isFace));
        addFaces({rows.begin(), firstPhrase});
        std::for_each(firstPhrase, rows.end(), [this](const ChatRow& row) { addPhrase(row); });
        for (const ChatMessage& message : ctrl_->getModel().getMsgList()) addReceived(message);

        // The new state is ignored because selectTab() sets every box itself, so a tap on the
        // chosen tab cannot leave it unticked. Capturing the tab by reference works because TABS
        // outlives the view.
        for (const Tab& tab : TABS) child<CheckBox>(tab.box).onChange([this, &tab](bool) { selectTab(tab); });
        selectTab(TABS[0]);
        listen(ctrl_->getModel(), ChatModel::EVENT_RECEIVE_MSG, [this](const ChatMessage& message) {
            addReceived(message);
            updateEmptyNote();
        });
    }

    // Tabs are compared by address, so the argument has to be an element of TABS; a copy would
    // match none and hide every list.
    void selectTab(const Tab& chosen) {
        for (const Tab& tab : TABS) {
            child<CheckBox>(tab.box).setSelected(&tab == &chosen);
            child(tab.list).setVisible(&tab == &chosen);
        }
        updateEmptyNote();
    }

    void updateEmptyNote() {
        const auto& history = child<ListView>("listChat");
        // Counts entries rather than messages, so a history made up of faces alone still shows the
        // note.
        child("txtEmpty").setVisible(history.isVisible() && history.items().empty());
    }

    void addFaces(const std::vector<ChatRow>& faces) {
        auto& grid = child<ScrollView>("listFace");
        // Rounds up, so 9 faces take 3 lines. The content is at least as tall as the grid, which
        // keeps a few faces at the top.
        const std::size_t lines = (faces.size() + FACE_COLUMNS - 1) / FACE_COLUMNS;
        const float height = std::max(FACE_CELL * static_cast<float>(lines), grid.size().height);
        grid.setContentSize({grid.size().width, height});
        for (std::size_t i = 0; i < faces.size(); ++i) {
            const std::size_t column = i % FACE_COLUMNS;
            const std::size_t line = i / FACE_COLUMNS;
            auto& face = grid.add<ImageView>(faces[i].faceImage());
            face.setPosition(static_cast<float>(column) * FACE_CELL + FACE_OFFSET,
                             height - static_cast<float>(line) * FACE_CELL - FACE_OFFSET);
            sayOnTap(face, faces[i].id);
        }
    }

    void addPhrase(const ChatRow& row) {
        // The label comes first because its height decides that of the entry.
        const auto phrase = makePhrase(row);
        Widget& entry = addEntry(child<ListView>("listMsg"), phrase->size().height + 2 * MARGIN);
        put(entry, phrase, anchor::LEFT, {MARGIN, entry.size().height / 2});
        sayOnTap(entry, row.id);
    }

    void addReceived(const ChatMessage& message) {
        const ChatRow* row = _CONFIG<ChatRow>().find(message.msgId);
        // Ids that the table lacks and faces leave no entry, so the history holds phrases only.
        if (row == nullptr || row->isFace()) return;
        const auto phrase = makePhrase(*row);
        const auto sender = makeSenderName(message.sender);
        // The three margins lie above the name, between name and phrase, and below the phrase.
        // Heights of 30 and 20 make an entry of 80.
        const float height = phrase->size().height + sender->size().height + 3 * MARGIN;
        Widget& entry = addEntry(child<ListView>("listChat"), height);
        put(entry, sender, anchor::TOP_LEFT, {MARGIN, height - MARGIN});
        put(entry, phrase, anchor::BOTTOM_LEFT, {2 * MARGIN, MARGIN});
    }

    void sayOnTap(Widget& widget, int id) {
        widget.setName("say" + std::to_string(id));
        widget.onTap([this, id] {
            ctrl_->speak(id);
            close();
        });
    }

    const std::shared_ptr<ChatCtrl> ctrl_ = controller<ChatCtrl>();
};

const ViewRegistration<ChatView> registration{CHAT_VIEW};

}  // namespace
}  // namespace reef
