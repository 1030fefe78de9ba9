/*
 * The outermost transaction's end flushes the store, then runs the waiting actions from a list
 * emptied first, so that a transaction inside an action cannot run them again.
 */
#include "platform/device/StoreTransaction.h"

#include <utility>

#include "platform/device/KeyValueStore.h"

StoreTransaction::~StoreTransaction() {
    if (--s_Depth > 0) {
        return;
    }
    KeyValueStore::Flush();
    for (const std::function<void()>& action : std::exchange(s_Waiting, {})) {
        action();
    }
}
