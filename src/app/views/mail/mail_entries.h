#pragma once

#include <string>
#include <vector>

#include "app/models/award_item.h"
#include "app/models/mail/mail_model.h"

namespace reef {

class ListView;
class Node;
class Widget;

/// Fills an entry of the mail list. The time left is that of this moment and does not count down.
void updateMailItem(Node& entry, const Mail& mail, const std::string& sender);
/// Only its envelope, open or closed, and its attachment mark.
void updateMailState(Node& entry, const Mail& mail);
void highlightMailItem(Node& entry, bool highlighted);

/// Fills the list with a copy of `model` for each attachment that has a picture.
void updateAnnexList(ListView& list, const Widget& model, const std::vector<AwardItem>& attachments);

}  // namespace reef
