/*
 * Checks the two super VIP views, the service page with its contact numbers and the form for
 * personal details, and the birthday rule the form relies on. The form's data goes from the boxes
 * to the server on a tap and comes back when the view is opened again, so one test follows it
 * through the full circle. Replies are delayed where a test needs to see the view before its data
 * has come.
 */
#include "app/controllers/super_vip_ctrl.h"
#include "app/views/common_view/html_label.h"
#include "app/views/super_vip/birth_date.h"
#include "engine/ui/check_box.h"
#include "engine/ui/edit_box.h"
#include "server/role_service.h"
#include "support/game_test.h"
#include "support/role_record.h"

namespace reef::test {
namespace {

class SuperVip : public GameTest {
protected:
    // Only the year varies, so a test can choose between a refused and an accepted birthday. The
    // spaces around the name are there to see them removed before saving.
    void fillForm(const std::string& year) {
        player.type("pnlName/box", "  Marina Reef  ").type("pnlPhone/box", "138").type("pnlQQ/box", "12345");
        player.type("pnlYear/box", year).type("pnlMonth/box", "2").type("pnlDay/box", "31");
    }
};

TEST_F(SuperVip, AReadableBirthdayIsAYearOfFourAndARealMonthAndDay) {
    // The first and last accepted years are 1900 and 2016. The day is not compared with the month,
    // so 31 February passes. Month and day are read as numbers, which lets 1.5 through, but 19.0
    // is refused as a year although it has four characters.
    const std::tuple<const char*, const char*, const char*, bool> cases[] = {
        {"1900", "1", "1", true},  {"2016", "12", "31", true}, {"1899", "1", "1", false},  {"2017", "1", "1", false},
        {"99", "1", "1", false},   {"1990", "0", "1", false},  {"1990", "13", "1", false}, {"1990", "2", "31", true},
        {"1990", "2", "0", false}, {"1990", "x", "5", false},  {"1990", "1.5", "5", true}, {"19.0", "1", "1", false}};
    for (const auto& [year, month, day, passes] : cases) {
        EXPECT_EQ(isBirthDate(year, month, day), passes) << year << "-" << month << "-" << day;
    }
}

TEST_F(SuperVip, TheServiceShowsTheGameIdAtOnceAndItsNumbersOnceTheyCome) {
    startWithRecord(*this);
    // The reply comes after a second, so the look at 0.2 seconds falls before it. By then the game
    // id, which the client already knows, must be on screen.
    server.web().replyTo("getVipInfo").delay(1);
    viewManager->showView(SUPER_VIP);
    player.wait(0.2);
    EXPECT_TRUE(player.sees(std::to_string(role().id)));
    EXPECT_FALSE(player.sees("400-820-8820"));
    player.waitForText("400-820-8820");
    EXPECT_TRUE(player.sees("800100200"));
    EXPECT_EQ(server.web().received("getVipInfo").at(0).number("roleId"), role().id);
}

TEST_F(SuperVip, TheFormRefusesABadBirthdayThenSavesAndIsFilledFromTheSave) {
    startWithRecord(*this);
    viewManager->showView(SUPER_VIP_CONCAT);
    player.wait(0.2);
    EXPECT_TRUE(viewManager->getViewByName(SUPER_VIP_CONCAT)->child<CheckBox>("chkMale").isSelected());
    // Nothing has been typed yet, and the missing name is what gets reported.
    player.tap("btnOk");
    EXPECT_TRUE(player.sees(_LANG("SUPER_VIP_CONCAT_NAME_NULL")));

    fillForm("1899");
    player.tap("pnlFemale").tap("btnOk");
    EXPECT_TRUE(player.sees(_LANG("SUPER_VIP_CONCAT_BIRTH_ERROR")));
    // The refusal happens in the client, so no request may have gone out.
    EXPECT_TRUE(server.web().received("saveVipAddress").empty());

    // Only the year is typed again: the refusal must have left the other boxes as they were.
    player.type("pnlYear/box", "1990").tap("btnOk").waitForText(_LANG("FUND_CONTACT_SUBMIT_SUCCESS"));
    const auto form = server.web().received("saveVipAddress").at(0);
    EXPECT_EQ(form.text("name"), "Marina Reef");
    EXPECT_EQ(form.number("gender"), 2);
    EXPECT_EQ(form.text("year"), "1990");

    viewManager->close(SUPER_VIP_CONCAT);
    player.wait(0.2);
    // A newly opened form has no typed text of its own, so the name and the choice of gender must
    // come from what was saved.
    viewManager->showView(SUPER_VIP_CONCAT);
    player.wait(0.2);
    auto& view = *viewManager->getViewByName(SUPER_VIP_CONCAT);
    EXPECT_EQ(view.child("pnlName").child<EditBox>("box").getText(), "Marina Reef");
    EXPECT_TRUE(view.child<CheckBox>("chkFemale").isSelected());
}

TEST_F(SuperVip, TheFormsTipStandsCentredUnderItsTitleInBothLanguages) {
    for (const char* language : {"English", "cn"}) {
        SCOPED_TRACE(language);
        setLanguage(language);
        startWithRecord(*this);  // a restart, after the first language
        viewManager->showView(SUPER_VIP_CONCAT);
        player.wait(0.2);
        auto& view = *viewManager->getViewByName(SUPER_VIP_CONCAT);
        // The cast to a reference throws if the first child is no HTMLLabel, so a changed layout
        // fails here and not with a wrong measurement.
        const auto& tip = dynamic_cast<const HTMLLabel&>(*view.child("pnlTip").children().at(0));
        // Starting from the two infinities lets the first element set both edges. The loops then
        // widen them over all elements of all lines, since the tip may wrap differently in each
        // language.
        float left = INFINITY, right = -INFINITY;
        for (const HTMLLabel::Line& line : tip.getElements()) {
            for (const HTMLLabel::Element& element : line) {
                left = std::min(left, element.node->worldBounds().x);
                right = std::max(right, element.node->worldBounds().right());
            }
        }
        // With edges at 300 and 500 the middle is 400, and the title's centre may differ from it
        // by up to 2.
        EXPECT_NEAR((left + right) / 2, view.child("txtTitle").worldBounds().center().x, 2);
    }
}

}  // namespace
}  // namespace reef::test
