/*
 * Shows a delivery address form, fills it from the address that the fund model reports, and hands
 * the edited address back to the fund controller. A language flag picks one of two shapes for
 * province and city: typed boxes in English, otherwise labels that are set by tapping entries in
 * two lists. onCreate builds the shape, and showAddress and submit branch on the same flag, so the
 * three have to agree on which widgets exist. The labels also store the choice, since submit reads
 * their text back.
 */
#include "app/controllers/fund_ctrl.h"
#include "app/global.h"
#include "app/utils/lang.h"
#include "app/utils/table.h"
#include "app/utils/widget_factory.h"
#include "app/views/common_view/checked_input.h"
#include "app/views/common_view/drop_list.h"
#include "app/views/fund/fund_pages.h"
#include "app/views/view_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

constexpr std::size_t PHONE_LENGTH = 13;
constexpr float BOX_MARGIN = 8;

// One edit box to build: the settings it gets and the panel that holds it. The panel's name is
// also how showAddress and submit find the box again.
struct BoxField {
    const char* panel;
    InputMode mode;
    std::size_t maxLength;
};

constexpr BoxField PHONE{"pnlPhoneNumber", InputMode::phoneNumber, PHONE_LENGTH};
constexpr BoxField STREET{"pnlAddress", InputMode::singleLine, 0};
constexpr BoxField NAME{"pnlName", InputMode::singleLine, 0};
constexpr BoxField QQ{"pnlQQ", InputMode::phoneNumber, 0};
constexpr BoxField TYPED_PROVINCE{"pnlProvince", InputMode::singleLine, 0};
constexpr BoxField TYPED_CITY{"pnlCity", InputMode::singleLine, 0};

/// One blank, the name and four blanks, as the entries of both lists read.
std::string entryText(const std::string& name) {
    return " " + name + "    ";
}

}  // namespace

// The language is read once here, so the form keeps one shape from its creation to its submission
// even if the global setting changes.
FundContactView::FundContactView()
    : ViewBase("fund_contact_view"), ctrl_(controller<FundCtrl>()), english_(global().isEnglish()) {}

void FundContactView::onCreate() {
    setName("FUND_CONTACT_VIEW");
    setSize(getUINode()->size());
    child<Text>("txtBtn").setText(_LANG("FUND_CONTACT_BTN_LABEL"));
    child<Text>("txtContactTip").setText(_LANG("FUND_CONTACT_TIP"));
    constexpr const char* TITLES[] = {"FUND_CONTACT_TITLE_PHONE_NUM", "FUND_CONTACT_TITLE_PROVINCE",
                                      "FUND_CONTACT_TITLE_CITY",      "FUND_CONTACT_TITLE_ADDRESS",
                                      "FUND_CONTACT_TITLE_NAME",      "FUND_CONTACT_TITLE_QQ"};
    // The order of the array follows the numbers in the layout's names: entry 0 goes to txtTitle1
    // and entry 5 to txtTitle6.
    for (int n = 0; n < 6; ++n) child<Text>("txtTitle" + std::to_string(n + 1)).setText(_LANG(TITLES[n]));
    child<Text>("txtProvince").setText(_LANG("FUND_CONTACT_UNSELECT"));
    child<Text>("txtCity").setText(_LANG("FUND_CONTACT_UNSELECT"));

    std::vector<BoxField> boxes{PHONE, STREET, NAME, QQ};
    if (english_) boxes.insert(boxes.end(), {TYPED_PROVINCE, TYPED_CITY});
    for (const BoxField& field : boxes) {
        Widget& panel = child<Widget>(field.panel);
        // The margin comes off both sides, and the position below shifts the box by one of them: a
        // panel 300 wide gets a box of 300 - 2 * 8 = 284 that starts at x = 8.
        auto box = WidgetFactory::newEditBox({.size = {panel.size().width - 2 * BOX_MARGIN, panel.size().height},
                                              .maxLength = field.maxLength,
                                              .inputMode = field.mode});
        // showAddress and submit look the box up by this name within its panel, so all three must
        // use the same one.
        box->setName("box");
        box->setAnchor({0, 0});
        box->setPosition(BOX_MARGIN, 0);
        trimWhenEdited(*box);
        panel.addChild(box);
    }
    if (english_) {
        for (const char* name : {"txtProvince", "txtCity"}) child(name).setVisible(false);
        child("pnlProvince").child("imgArrow").setVisible(false);
        child("pnlCity").child("imgArrow").setVisible(false);
    } else {
        child<Widget>("pnlProvince").onTap([this] { showList(true); });
        child<Widget>("pnlCity").onTap([this] { showList(false); });
        buildProvinceList();
    }
    child("pnlListProvince").setVisible(false);
    child("pnlListCity").setVisible(false);
    child<Button>("btnSubmit").onTap([this] { submit(); });
    setModel(ctrl_->getModel());
    // The handler is in place before the request below goes out, so even an answer that comes at
    // once is shown.
    addModelEvent(FundModel::EVENT_ADDRESS_DATA, &FundContactView::showAddress);
    ctrl_->getAddressInfo();
}

void FundContactView::buildProvinceList() {
    auto& list = child<ListView>("listProvince");
    for (const AreaRow& province : _CONFIG<AreaRow>()) {
        auto entry = WidgetFactory::label({.text = entryText(province.name)});
        // The entry is named with the bare province name, without the blanks of its text. The
        // label holds the same bare string, and showList passes that to markChosen.
        entry->setName(province.name);
        entry->onTap([this, id = province.id] { chooseProvince(id); });
        list.addChild(entry);
    }
}

// Opens or closes one list and always closes the other, so at most one is open. Without a value
// for shown the list toggles; the choice handlers pass false to close it. With the city list open,
// a tap on the province panel hides the cities, shows the provinces and turns the arrows to 0 and
// 180.
void FundContactView::showList(bool province, std::optional<bool> shown) {
    Node& mine = child(province ? "pnlListProvince" : "pnlListCity");
    Node& other = child(province ? "pnlListCity" : "pnlListProvince");
    other.setVisible(false);
    mine.setVisible(shown.value_or(!mine.isVisible()));
    if (mine.isVisible()) {
        markChosen(mine.child<ListView>(province ? "listProvince" : "listCity"),
                   child<Text>(province ? "txtProvince" : "txtCity").text());
    }
    child("pnlProvince").child("imgArrow").setRotation(child("pnlListProvince").isVisible() ? 180 : 0);
    child("pnlCity").child("imgArrow").setRotation(child("pnlListCity").isVisible() ? 180 : 0);
}

// Closes both lists, then refills the city list from the chosen province's row. Where the province
// has cities, the first is preselected, so the new province does not stand beside a city of the
// former one.
void FundContactView::chooseProvince(int id) {
    showList(true, false);
    province_ = id;
    const AreaRow& province = _CONFIG<AreaRow>().at(id);
    child<Text>("txtProvince").setText(province.name);
    auto& list = child<ListView>("listCity");
    list.removeAllItems();
    for (const AreaRow::City& city : province.citys) {
        auto entry = WidgetFactory::label({.text = entryText(city.name)});
        entry->setName(city.name);
        entry->onTap([this, name = city.name] {
            showList(false, false);
            child<Text>("txtCity").setText(name);
        });
        list.addChild(entry);
    }
    list.scrollToStart();
    if (!province.citys.empty()) child<Text>("txtCity").setText(province.citys.front().name);
}

void FundContactView::showAddress(const DeliveryAddress& address) {
    const auto box = [this](const char* panel) -> EditBox& { return child(panel).child<EditBox>("box"); };
    box("pnlPhoneNumber").setText(address.phoneNum);
    box("pnlAddress").setText(address.address);
    box("pnlName").setText(address.name);
    box("pnlQQ").setText(address.qq);
    if (english_) {
        box("pnlProvince").setText(address.province);
        box("pnlCity").setText(address.city);
        return;
    }
    // An empty field is shown as the text that asks for a choice. submit turns that same text back
    // into an empty string, so both must use the same language key.
    const std::string unchosen = _LANG("FUND_CONTACT_UNSELECT");
    child<Text>("txtProvince").setText(address.province.empty() ? unchosen : address.province);
    child<Text>("txtCity").setText(address.city.empty() ? unchosen : address.city);
}

// Gathers the form into one address and saves it only if all six fields hold text. The first empty
// one ends the call with a tip, and nothing is sent.
void FundContactView::submit() {
    const auto box = [this](const char* panel) { return child(panel).child<EditBox>("box").getText(); };
    DeliveryAddress info{.phoneNum = box("pnlPhoneNumber"), .address = box("pnlAddress")};
    info.name = box("pnlName");
    info.qq = box("pnlQQ");
    if (english_) {
        info.province = box("pnlProvince");
        info.city = box("pnlCity");
    } else {
        // A label that still asks for a choice holds no province or city.
        const std::string unchosen = _LANG("FUND_CONTACT_UNSELECT");
        const auto chosen = [&](const char* label) {
            const std::string& text = child<Text>(label).text();
            return text == unchosen ? std::string() : text;
        };
        info.province = chosen("txtProvince");
        info.city = chosen("txtCity");
    }
    // Typed or chosen, an address with a field missing would be saved only to be refused at the next join or draw.
    for (const std::string* value : {&info.phoneNum, &info.province, &info.city, &info.address, &info.name, &info.qq}) {
        if (value->empty()) return viewManager->showTip(_LANG("FUND_CONTACT_SUBMIT_FAILED"));
    }
    ctrl_->saveAddressInfo(info);
}

}  // namespace reef
