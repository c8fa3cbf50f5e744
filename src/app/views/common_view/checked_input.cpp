/*
 * Hooks a text box's edit events to trim its text, check it for forbidden words and put the last
 * accepted text back where the check fails.
 */
#include "app/views/common_view/checked_input.h"

#include "app/my_app.h"
#include "app/utils/lang.h"
#include "app/views/view_manager.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/ui/text_field.h"
#include "utils/text_filter.h"

namespace reef {

void CheckedInput::watch(TextField& box, Words words) {
    // `accept` writes to this box, so `watch` has to come before it.
    box_ = &box;
    box.onEdit([this, words](EditEvent event) {
        if (event == EditEvent::began) toldTheLimit_ = false;
        // The flag is set by the first full event and cleared when the next editing begins, so
        // further keystrokes at the limit stay quiet.
        if (event == EditEvent::full && !std::exchange(toldTheLimit_, true)) {
            const auto limit = static_cast<std::int64_t>(box_->maxLength());
            viewManager->showTip(formatText(_LANG_COUNT("INPUT_AT_MOST", limit), limit));
        }
        if (event != EditEvent::ended) return;
        const std::string typed = box_->getText();
        if (words == Words::unchecked || app->textFilter().isValid(typed)) {
            // The box is updated before the handler runs, so the handler finds it already showing
            // the trimmed text.
            accept(std::string(trim(typed)));
            if (onAccepted_) onAccepted_(accepted_);
            return;
        }
        viewManager->showTip(_LANG("NICKNAME_IS_VALID"));
        box_->setText(accepted_);
    });
}

void CheckedInput::accept(std::string text) {
    accepted_ = std::move(text);
    box_->setText(accepted_);
}

void trimWhenEdited(TextField& box) {
    box.onEdit([&box](EditEvent event) {
        if (event == EditEvent::ended) box.setText(trim(box.getText()));
    });
}

}  // namespace reef
