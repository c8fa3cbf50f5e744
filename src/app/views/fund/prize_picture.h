#pragma once

#include <optional>
#include <string>

namespace reef {

class FundCtrl;
class Node;

/// The prize picture of a tile, row or panel: its `imgItem`, hidden until the picture is there, and the spinner
/// `imgLoading` that turns until then. Pictures come from the treasure hunt's cache folder.
namespace prize_picture {

/// Hides the picture and sets the spinner turning again, as for a holder that shows another prize now.
void reset(Node& holder);
/// Shows the cached picture of that digest. False, with the spinner still turning, when there is none or its bytes
/// are no picture.
bool show(Node& holder, const FundCtrl& ctrl, const std::string& md5);
/// `show`, else `reset` and a fetch; the holder shows the picture when its event comes.
void load(Node& holder, FundCtrl& ctrl, std::optional<int> itemId, const std::string& image, const std::string& md5);

}  // namespace prize_picture
}  // namespace reef
