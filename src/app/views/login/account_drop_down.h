#pragma once

#include <functional>
#include <string>

#include "app/models/login/login_records.h"

namespace reef {

class Node;
class ListView;

/// The accounts that the device remembers, as a drop-down under an account box, so that going back to one is a tap.
/// The view's layout gives the toggle `btnShow`, the drop-down `pnlMoreAccount` with its list `listAccount`, and a
/// hidden row `pnlAccountItem` with the name in `txtAccount` and, where an account can be forgotten there, `btnDel`.
/// It is a member of that view.
class AccountDropDown {
public:
    /// Runs with the row and its account when the row's `btnDel` is tapped.
    using Forget = std::function<void(Node& row, const std::string& account)>;

    /// A chosen row closes the drop-down and hands its account to `onChosen`.
    void build(Node& view, std::function<void(const Credentials&)> onChosen, Forget onForget = {});
    void toggle();
    /// Takes the row of a forgotten account away.
    void remove(Node& row);

private:
    /// Shrinks the drop-down to its rows; it never grows.
    void fit();
    ListView& list() const;

    Node* view_ = nullptr;
};

}  // namespace reef
