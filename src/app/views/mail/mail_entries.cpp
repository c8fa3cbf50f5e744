#include "app/views/mail/mail_entries.h"

#include <algorithm>
#include <cmath>

#include "app/models/catalogues.h"
#include "app/utils/lang.h"
#include "app/views/common_view/html_label.h"
#include "engine/base/format.h"
#include "engine/text/text_layout.h"
#include "engine/time/device_clock.h"
#include "engine/ui/image_view.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

constexpr std::int64_t MINUTE = 60;
constexpr std::int64_t HOUR = 60 * MINUTE;
constexpr std::int64_t DAY = 24 * HOUR;
/// The smallest letters that the art allows.
constexpr float LEAST_AMOUNT_SIZE = 14;
/// A gun's picture reaches the edges of its box, so it is drawn a little smaller than goods, whose scale the layout
/// sets.
constexpr float GUN_ICON_SCALE = 0.7f;

/// In the largest unit of which a whole one is left.
std::string timeLeftUntil(std::int64_t endTime) {
    const std::int64_t now = deviceClock().seconds();
    const std::int64_t left = std::max(endTime, now) - now;
    if (left >= DAY) return formatText(_LANG("MAIL_DAY_LABEL"), left / DAY);
    if (left >= HOUR) return formatText(_LANG("MAIL_HOUR_LABEL"), left / HOUR);
    return formatText(_LANG("MAIL_MIN_LABEL"), left / MINUTE);
}

/// An amount is what the player takes, so it is shown whole. The tile keeps its size while its amount fits there at
/// the least size, getting smaller letters as it must; a longer one, up to the largest balance, widens the tile so
/// that it fits at that size, rather than crossing the tile's frame or being cut short.
void widenForAmount(Widget& tile, const Text& amount) {
    TextStyle least = amount.style();
    least.size = LEAST_AMOUNT_SIZE;
    const float missing = std::ceil(layOutText(amount.text(), least).textSize.width) - amount.box().size.width;
    if (missing > 0) tile.setSize({tile.size().width + missing, tile.size().height});
}

}  // namespace

void updateMailItem(Node& entry, const Mail& mail, const std::string& sender) {
    entry.child<Text>("title_txt").setText(mail.title);
    entry.child<Text>("type_txt").setText(sender);
    entry.child<Text>("time_txt").setText(deviceClock().formatDate("%Y.%m.%d", mail.sendTime));
    entry.child<HTMLLabel>("left_txt")
        .setString(formatText(_LANG("MAIL_LEFT_TIME_LABEL"), timeLeftUntil(mail.endTime)));
    updateMailState(entry, mail);
}

void updateMailState(Node& entry, const Mail& mail) {
    const bool isRead = mail.status == MailModel::ReadState::YES;
    entry.child<ImageView>("mail_icon_img").setImage(isRead ? "mail/icon_open.png" : "mail/icon_unopen.png");
    entry.child("extract_icon_img").setVisible(mail.mailType == MailModel::AnnexType::YES);
}

void highlightMailItem(Node& entry, bool highlighted) {
    entry.child("select_bg_img").setVisible(highlighted);
    entry.child("bg_img").setVisible(!highlighted);
}

void updateAnnexList(ListView& list, const Widget& model, const std::vector<AwardItem>& attachments) {
    list.removeAllItems();
    for (const AwardItem& attachment : attachments) {
        if (attachment.goodsId == 0 && attachment.gunId == 0) return;
        const auto look = catalogueLook({.goodsId = attachment.goodsId, .gunId = attachment.gunId});
        if (!look) continue;
        Widget& slot = list.addCopy(model);
        auto& icon = slot.child<ImageView>("imgIcon");
        icon.setImage(iconFile(look->icon));
        if (attachment.goodsId == 0) icon.setScale(GUN_ICON_SCALE);
        auto& amount = slot.child<Text>("txtAmount");
        amount.setText(countOf(attachment.amount.value_or(0)));
        widenForAmount(slot, amount);
        slot.child("pnlAmount").setVisible(attachment.amount > 1);
    }
}

}  // namespace reef
