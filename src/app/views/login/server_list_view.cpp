#include "app/controllers/login_ctrl.h"
#include "app/utils/lang.h"
#include "app/views/common_view/popup_view.h"
#include "app/views/login/login_params.h"
#include "app/views/view_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/list_view.h"

namespace reef {
namespace {

/// The choice between several game servers. It stays open until the login controller has connected to one.
class ServerListView : public PopupView {
public:
    explicit ServerListView(ServerListParams params)
        : PopupView({.size = {350, 250}, .title = _LANG("LOGIN_SERVER_SELECT_TITLE"), .showClose = false},
                    "server_list_view"),
          onChosen_(std::move(params.onChosen)) {}

private:
    void onCreate() override {
        for (std::size_t index = 0; index < servers_.size(); ++index) {
            Widget& row = child<ListView>("listServer").addCopy(child<Widget>("pnlItem"));
            row.setName("serverRow");
            row.child<Text>("txtServer").setText(servers_[index].name);
            row.onTap([this, index] { handleSelectItem(index); });
        }
        handleSelectItem(0);
        child<Button>("btnEnterServer").onTap([this] { handleEnterGame(); });
    }

    void handleSelectItem(std::size_t index) {
        chosen_ = index;
        const auto& rows = child<ListView>("listServer").items();
        for (std::size_t row = 0; row < rows.size(); ++row)
            rows[row]->child<CheckBox>("chkServerItem").setSelected(row == index);
    }

    void handleEnterGame() {
        if (onChosen_ && chosen_ < servers_.size()) onChosen_(servers_[chosen_]);
    }

    const std::function<void(const ServerInfo&)> onChosen_;
    const std::vector<ServerInfo> servers_ = modelOf<LoginCtrl>().getAuthInfo().serverList;
    std::size_t chosen_ = 0;
};

const ViewRegistration<ServerListView, ServerListParams> registration{SERVER_LIST_VIEW};

}  // namespace
}  // namespace reef
