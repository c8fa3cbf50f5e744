/*
 * Provides the pages of the activity centre that mostly announce something. NoticePage does the
 * shared work from a Notice, a small record of layout, picture, text measures and button, and most
 * page classes only supply that record. Pages with an award add its icon and amount after the
 * shared part has run, and one page builds its own button. The constants at the end register the
 * page classes by name, so that they can be made from an activity row.
 */
#include "app/controllers/activity_ctrl.h"
#include "app/models/activity/activity_tables.h"
#include "app/models/catalogues.h"
#include "app/models/login/player_status.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/views/activity/activity_page.h"
#include "app/views/common_view/html_label.h"
#include "app/views/setting/setting_params.h"
#include "app/views/view_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

constexpr float BODY_FONT_SIZE = 22;

/// What a notice page shows and where its one button leads.
struct Notice {
    std::string_view layout;
    /// Of the title picture, or of the picture beside the text; empty for the layout's own.
    std::string_view picture;
    // Goes to the body label with the font size, before the text is set. It differs between pages
    // that share a layout, to suit the picture beside the text.
    float textWidth = 0;
    float fontSize = BODY_FONT_SIZE;
    /// The caption of the button, and the screen that it opens once the centre has closed; none without a caption.
    std::string_view buttonKey;
    // May be empty: the button then just closes the centre.
    std::function<void()> open;
};

/// A page that announces an activity: the body text of its row, with the window's dates or the time left as the page
/// is made, a picture, and at most one button that closes the centre and leads to where the activity is played.
class NoticePage : public ActivityPage {
public:
    NoticePage(const ActivityRow& row, Notice notice)
        : ActivityPage(notice.layout), row_(row), notice_(std::move(notice)) {}

protected:
    void onCreate() override {
        fitToLayout();
        // The cast gives null both for a missing child and for one of another kind, so a layout
        // may leave out the text, the picture or the button and that step is skipped.
        if (auto* body = dynamic_cast<HTMLLabel*>(getUIChild("txtContent"))) {
            body->setFontSize(notice_.fontSize);
            body->setTextWidth(notice_.textWidth);
            body->setString(modelOf<ActivityCtrl>().replaceContentTime(row_.content, row_.id));
        }
        if (!notice_.picture.empty()) {
            // Layouts name the picture either "imgTitle" or "imgBag"; the first is used where both
            // exist. The button below is found the same way, with "btnGoto" before "btnEnter".
            auto* picture = dynamic_cast<ImageView*>(getUIChild(getUIChild("imgTitle") ? "imgTitle" : "imgBag"));
            if (picture != nullptr) picture->setImage(notice_.picture);
        }
        if (auto* button =
                dynamic_cast<Button*>(getUIChild("btnGoto") ? getUIChild("btnGoto") : getUIChild("btnEnter"))) {
            // A notice without a caption key hides the button that its layout may hold.
            button->setVisible(!notice_.buttonKey.empty());
            button->setCaption(_LANG(notice_.buttonKey));
            // The handler captures its own copy of the action and not the page, because closing
            // the centre also closes the page that the button sits on.
            button->onTap([open = notice_.open] {
                viewManager->close(ACTIVITY_VIEW);
                if (open) open();
            });
        }
    }

    const ActivityRow& row() const { return row_; }

private:
    // A reference, not a copy, so the row has to outlive the page.
    const ActivityRow& row_;
    Notice notice_;
};

// The returned function keeps a reference to the key, so it must be given a key that lives as long
// as the page, such as the view constants used below, and never a temporary.
std::function<void()> opening(const ViewKey& key) {
    return [&key] { viewManager->showView(key); };
}

class ActivityBag : public NoticePage {
public:
    explicit ActivityBag(const ActivityRow& row)
        : NoticePage(row, {"activity_bag", "", 500, BODY_FONT_SIZE, "ACTIVITY_ENTER", opening(SHOP_VIEW)}) {}
};

// Shares its layout with ActivityBag and puts its own picture in; ActivityBag passes an empty one
// and keeps the layout's.
class ActivityBoss : public NoticePage {
public:
    explicit ActivityBoss(const ActivityRow& row)
        : NoticePage(row, {"activity_bag", "activity/boss_img.png", 500, BODY_FONT_SIZE, "ACTIVITY_RECORD",
                           opening(ACTIVITY_BOSS_RECORD)}) {}
};

class ActivityArena : public NoticePage {
public:
    static constexpr float FONT_SIZE = 20;

    explicit ActivityArena(const ActivityRow& row)
        : NoticePage(row, {"activity_bag", "activity/arena_img.png", 420, FONT_SIZE, "ACTIVITY_ARENA_RANK_LABEL",
                           opening(ARENA_RANK_VIEW)}) {}
};

class ActivityFruit : public NoticePage {
public:
    explicit ActivityFruit(const ActivityRow& row)
        : NoticePage(row, {"activity_text", "activity/title_4.png", 510, BODY_FONT_SIZE}) {}

private:
    static constexpr float CAPTION_SIZE = 24;
    static constexpr Vec2 BUTTON_MARGIN{26, 22};

    /// This page makes its button itself, at the lower right.
    void onCreate() override {
        // The base runs first, while there is no "btnEnter" of this page's making. Added earlier,
        // the button would be found by the base and hidden, as this notice has no caption key.
        NoticePage::onCreate();
        auto& button = getUINode()->add<Button>("common/btn_1_normal.png", "common/btn_2_normal.png");
        button.setName("btnEnter");
        // Works on a copy of the current style, so that whatever is not set here stays as the
        // button made it.
        TextStyle style = button.caption().style();
        style.size = CAPTION_SIZE;
        style.outline = TextOutline{Color::rgb(0x5a2a06), 2};
        button.caption().setStyle(style);
        button.setCaption(_LANG("ACTIVITY_ENTER"));
        // With the anchor at the button's lower right corner, the position is that corner: on a
        // page 800 wide it lies at x = 800 - 26 = 774, y = 22.
        button.setAnchor({1, 0});
        button.setPosition({getUINode()->size().width - BUTTON_MARGIN.x, BUTTON_MARGIN.y});
        button.onTap([] {
            viewManager->close(ACTIVITY_VIEW);
            viewManager->showView(FRUIT_VIEW);
        });
    }
};

class ActivityRedPackets : public NoticePage {
public:
    explicit ActivityRedPackets(const ActivityRow& row)
        : NoticePage(row, {"activity_text", "activity/title_2.png", 510, BODY_FONT_SIZE}) {}
};

class ActivitySiren : public NoticePage {
public:
    explicit ActivitySiren(const ActivityRow& row)
        : NoticePage(row, {"activity_text", "activity/title_7.png", 510, BODY_FONT_SIZE}) {}
};

/// The notice pages with an award: the goods' picture and amount from the row.
class AwardNotice : public NoticePage {
public:
    using NoticePage::NoticePage;

protected:
    void onCreate() override {
        NoticePage::onCreate();
        const AwardItem& award = row().params.award;
        // Goods missing from the catalogue leave the layout's own picture in place, while the
        // amount is still written, with 0 for one that is not given.
        if (const MaterialRow* goods = _CONFIG<MaterialRow>().find(award.goodsId))
            child<ImageView>("imgIcon").setImage(iconFile(goods->iconBig));
        child<Text>("txtNum").setText("x" + countOf(award.amount.value_or(0)));
    }
};

class ActivityBindPhone : public AwardNotice {
public:
    explicit ActivityBindPhone(const ActivityRow& row)
        : AwardNotice(row, {"activity_image", "activity/title_3.png", 510, BODY_FONT_SIZE, "ACTIVITY_BTN_BIND", [] {
                                // Opens the settings at the phone-binding tab and passes
                                // "activityBind" as the source, which a plain opening() could not
                                // do.
                                viewManager->showView(SETTING_VIEW,
                                                      SettingParams{.index = SettingConst::Tab::BIND_PHONE,
                                                                    .bindSource = "activityBind"});
                            }}) {}
};

class ActivityDayShare : public AwardNotice {
public:
    explicit ActivityDayShare(const ActivityRow& row)
        : AwardNotice(row, {"activity_image", "activity/title_1.png", 400, BODY_FONT_SIZE, "ACTIVITY_BTN_SHARE",
                            opening(SHARE_VIEW)}) {}

private:
    void onCreate() override {
        AwardNotice::onCreate();
        // The switch is read once, as the page is made. While it is on, the centre also leaves out
        // a row whose check type is "share".
        if (playerStatus().isOn(Switch::share)) child("btnEnter").setVisible(false);
    }
};

/// Only its layout: where to follow the game's account.
class ActivityWechat : public ActivityPage {
public:
    // The row is unused but stays in the signature, since pages are registered as made from an
    // ActivityRow.
    explicit ActivityWechat(const ActivityRow& /*row*/) : ActivityPage("activity_wechat") {}

private:
    void onCreate() override { fitToLayout(); }
};

// Nothing refers to these constants afterwards; constructing them at start-up is what ties a class
// to its name, so a new page class needs one as well.
const PageRegistration<ActivityBag, ActivityRow> bag{"activity_bag"};
const PageRegistration<ActivityFruit, ActivityRow> fruit{"activity_fruit"};
const PageRegistration<ActivityRedPackets, ActivityRow> redPackets{"activity_red_packets"};
const PageRegistration<ActivityBindPhone, ActivityRow> bindPhone{"activity_bind_phone"};
const PageRegistration<ActivityDayShare, ActivityRow> dayShare{"activity_day_share"};
const PageRegistration<ActivityBoss, ActivityRow> boss{"activity_boss"};
const PageRegistration<ActivityArena, ActivityRow> arena{"activity_arena"};
const PageRegistration<ActivityWechat, ActivityRow> wechat{"activity_wechat"};
const PageRegistration<ActivitySiren, ActivityRow> siren{"activity_siren"};

}  // namespace
}  // namespace reef
