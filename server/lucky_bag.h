#pragma once

#include <map>
#include <string>
#include <vector>

#include "msg/lucky_bag.h"
#include "server/feature.h"
#include "server/kept_map.h"

namespace reef::server {

/// Lucky bags: a bag held pays for an opening before treasure cards do; each opening draws a row of
/// `lucky_bag_config` of its kind, by the weights of the rows for the number of bags the role has opened so far.
/// Only the prizes that the window's list names, as it names them in the server's language, are drawn.
class LuckyBagGame : public Feature {
public:
    explicit LuckyBagGame(LocalServer& server);

    void giveBags(RoleId role, int count);

private:
    using Record = msg::lucky_bag::LuckyRecord;

    msg::lucky_bag::LuckyBagInfo info(Role& role);
    Reply<msg::lucky_bag::Drawn> open(Role& role, int count);
    int draw(const Role& role, int kind);
    /// Whether the window's prize list, in the server's language, names the row's prize or a range that holds it.
    bool isListed(const Json& row) const;
    void pay(Role& role, const Json& row, int recordType);

    KeptMap<RoleId, int> bags_;
    KeptMap<RoleId, int> opened_;
    /// Everybody's lucky records under "all", and each role's under its id.
    KeptMap<std::string, std::vector<Record>> records_;
};

}  // namespace reef::server
