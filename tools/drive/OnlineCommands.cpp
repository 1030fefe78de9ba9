#include "online/OnlineServices.h"
#include "tools/drive/DriverCommands.h"

namespace {

const DriverCommands COMMANDS{
    {"loggedIn", [](DrivenGame&, const QVariantList&) { return OnlineServices::IsLoggedIn(); }},
    {"energyCells",
     [](DrivenGame&, const QVariantList&) { return OnlineServices::GetVirtualCurrencyAmount(); }},
    {"itemCount",
     [](DrivenGame&, const QVariantList& a) {
         return OnlineServices::GetItemCountInInventory(a.value(0).toString());
     }},
};

}  // namespace
