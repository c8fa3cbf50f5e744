/*
 * Looks up the item's App Store product, starts its purchase and passes the receipt, with item and
 * order, to the App Store pay controller. A failed lookup and a failed purchase show the same tip.
 */
#include "app/controllers/pay/pay_for_appstore.h"

#include "app/controllers/app_store_pay_ctrl.h"
#include "app/controllers/pay/native_pay.h"
#include "app/models/pay/pay_tables.h"
#include "app/utils/lang.h"
#include "app/views/view_manager.h"

namespace reef {

void payForAppstore::iosPay(int itemid, const std::string& cpOrderId) {
    const std::string product = appStoreProductOf(itemid);
    if (product.empty()) return viewManager->showTip(_LANG("PAY_STORE_FAILED"));
    StorePayHelper::sharedInstance(product, [itemid, cpOrderId](bool purchased, const std::string& receipt) {
        if (!purchased) return viewManager->showTip(_LANG("PAY_STORE_FAILED"));
        controller<AppStorePayCtrl>()->appstoreCallback(
            {.itemId = itemid, .receiptData = receipt, .cpOrderId = cpOrderId});
        // By now the receipt has been handed on to the controller.
        StorePayHelper::release();
    });
}

void payForAppstore::canelIosPay() {
    StorePayHelper::release();
}

}  // namespace reef
