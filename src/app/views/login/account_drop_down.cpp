/*
 * Builds one row per remembered account from a template in the view's layout, and then handles
 * opening, choosing and removing. The view passed to `build` is kept for later lookups, so `build`
 * must run before the other methods.
 */
#include "app/views/login/account_drop_down.h"

#include "app/models/login/stored_accounts.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"

namespace reef {

void AccountDropDown::build(Node& view, std::function<void(const Credentials&)> onChosen, Forget onForget) {
    view_ = &view;
    for (const Credentials& entry : storedAccounts::remembered()) {
        Widget& row = list().addCopy(view.child<Widget>("pnlAccountItem"));
        row.child<Text>("txtAccount").setText(entry.account);
        // Captures copies of the entry and the callback, since the tap comes long after `build`
        // has returned.
        row.onTap([this, onChosen, entry] {
            toggle();
            onChosen(entry);
        });
        if (onForget)
            row.child<Button>("btnDel").onTap([onForget, &row, account = entry.account] { onForget(row, account); });
    }
    view.child<Button>("btnShow").onTap([this] { toggle(); });
    fit();
}

void AccountDropDown::toggle() {
    Node& dropDown = view_->child("pnlMoreAccount");
    dropDown.setVisible(!dropDown.isVisible());
    Node& arrow = view_->child("btnShow");
    // Mirrors the arrow by changing the sign of its vertical scale, so a second toggle restores
    // it.
    arrow.setScale({arrow.scale().x, -arrow.scale().y});
}

void AccountDropDown::remove(Node& row) {
    row.removeFromParent();
    fit();
}

void AccountDropDown::fit() {
    auto& dropDown = view_->child<Widget>("pnlMoreAccount");
    const Size row = view_->child("pnlAccountItem").size();
    const float height = row.height * static_cast<float>(list().items().size());
    // With rows of 40 and a box of 200, three rows shrink it to 120, while six would need 240 and
    // leave it at 200.
    if (height < dropDown.size().height) dropDown.setSize({row.width, height});
    list().setVisible(height > 0);
}

ListView& AccountDropDown::list() const {
    return view_->child<ListView>("listAccount");
}

}  // namespace reef
