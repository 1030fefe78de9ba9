/*
 * Hands a back press to the latest enabled listener still alive, or reports none.
 */
#include "accessibility/Ormlyn_BackCloseEventListener.h"

bool Ormlyn_BackCloseEventListener::OfferBack() {
    std::erase(s_Enabled, nullptr);
    if (s_Enabled.empty()) {
        return false;
    }
    Q_EMIT s_Enabled.back()->back();
    return true;
}
