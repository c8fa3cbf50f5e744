#pragma once

#include <string>

namespace reef {

/// App Store purchases of the store-review mode on iOS. Each purchase keeps its own item and order, so that two in a
/// row each post their own receipt.
namespace payForAppstore {
/// Buys the item's App Store product. An item that the App Store does not sell fails at once.
void iosPay(int itemid, const std::string& cpOrderId);
void canelIosPay();
}  // namespace payForAppstore

}  // namespace reef
