/*
 * Lists help questions that come from the fund model, each with an answer that unfolds on a tap.
 * onCreate keeps a template entry and requests the texts, show clones the template once for each
 * question, and toggle resizes a tapped entry and lays the list out again. Several entries can be
 * open at once, as toggle touches only its own.
 */
#include <string>

#include "app/controllers/fund_ctrl.h"
#include "app/utils/lang.h"
#include "app/views/common_view/html_label.h"
#include "app/views/view_manager.h"
#include "app/views/view_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace reef {
namespace {

constexpr float ENTRY_WIDTH = 650;
constexpr float FOLDED_HEIGHT = 50;
constexpr float ANSWER_WIDTH = 600;
constexpr float ANSWER_FONT = 22;
constexpr float ANSWER_MARGIN = 10;

/// The treasure hunt's questions, each of which unfolds to show its answer.
class FundHelpView : public ViewBase {
public:
    static constexpr std::string_view LAYOUT_NAME = "fund_help_view";

    FundHelpView() : ViewBase(LAYOUT_NAME) {}

private:
    void onCreate() override {
        enableMask(true);
        // Taken once: the entries that are made from it bear its name until they are renamed.
        template_ = &child<Widget>("pnlItem");
        child<Button>("Button_32").onTap([] { viewManager->close(FUND_HELP_VIEW); });
        setModel(ctrl_->getModel());
        addModelEvent(FundModel::EVENT_GET_HELP_INFO, &FundHelpView::show);
        ctrl_->getHelpInfo();
    }

    void show(const std::vector<FundHelpEntry>& entries) {
        auto& list = child<ListView>("listFormulaDetail");
        list.removeAllItems();
        for (const FundHelpEntry& entry : entries) {
            Ref<Widget> item = template_->clone();
            item->setName("helpEntry" + std::to_string(list.items().size() + 1));
            item->setVisible(true);
            item->child("pnlRecords").setVisible(false);
            item->child<Text>("txtShow").setText(_LANG("FUND_CAL_DETAIL_SHOW"));
            item->child<Text>("question").setText(entry.question);
            auto& answer = item->child("pnlRecords")
                               .addChild(create<HTMLLabel>(HTMLLabelParams{
                                   .text = entry.reply, .fontSize = ANSWER_FONT, .textWidth = ANSWER_WIDTH}));
            answer.setName("answer");
            answer.setAnchor({0, 1});
            // The entry is captured as a plain pointer: a counted reference in a handler that the
            // entry's own child holds would keep the entry alive for good.
            item->child<Widget>("pnlShow").onTap([this, item = item.get()] { toggle(*item); });
            list.addChild(item);
        }
    }

    // The arrow's horizontal scale is the only record of the state: positive means folded,
    // negative unfolded. The template's arrow must therefore start positive, or the first tap
    // would fold an entry that is already closed.
    void toggle(Widget& item) {
        Node& arrow = item.child("imgShow");
        Node& answers = item.child("pnlRecords");
        Node& answer = answers.child("answer");
        const float height = answer.size().height + 2 * ANSWER_MARGIN;
        const bool unfold = arrow.scale().x > 0;
        arrow.setRotation(unfold ? 180 : 0);
        arrow.setScale({unfold ? -1.0f : 1.0f, 1});
        answers.setVisible(unfold);
        answers.setSize({ENTRY_WIDTH, unfold ? height : 0});
        // The answer is anchored at its top left, so this leaves the margin above and below. An
        // answer 80 high gives a height of 80 + 2 * 10 = 100 and a top at 90, so its bottom stands
        // at 10; the whole entry becomes 50 + 100 = 150 high.
        answer.setPosition(ANSWER_MARGIN, height - ANSWER_MARGIN);
        item.setSize({ENTRY_WIDTH, FOLDED_HEIGHT + (unfold ? height : 0)});
        item.child<Text>("txtShow").setText(_LANG(unfold ? "FUND_CAL_DETAIL_HIDE" : "FUND_CAL_DETAIL_SHOW"));
        child<ListView>("listFormulaDetail").layOut();
    }

    const std::shared_ptr<FundCtrl> ctrl_ = controller<FundCtrl>();
    // Null until onCreate sets it. show uses it without a test, so it has to be set before the
    // help event is subscribed.
    Widget* template_ = nullptr;
};

const ViewRegistration<FundHelpView> registration{FUND_HELP_VIEW};

}  // namespace
}  // namespace reef
