#include "planet_ui/links/LinkRefusalText.h"

#include <QStringList>
#include <algorithm>
#include <utility>

#include "foundation/Database.h"
#include "platform/text/Localization.h"
#include "world/buildings/Building.h"

namespace {

// XX is the receiver's kind and YY the supplier's; BB the kinds that the supplier can supply. Out of reach,
// AA is the end to build anew nearer TT, the other end: a Warehouse, which stands at one end of every link
// and needs no deposit.
constexpr std::pair<ELinkRefusal, const char*> TEXTS[] = {
    {ELinkRefusal::Itself, "@B_LinkRefusedItself"},
    {ELinkRefusal::TakesNothing, "@B_LinkRefusedTakesNothing"},
    {ELinkRefusal::OutOfReach, "@B_LinkRefusedOutOfReach"},
    {ELinkRefusal::SupplierFull, "@B_LinkRefusedSupplierFull"},
    {ELinkRefusal::ReceiverFull, "@B_LinkRefusedReceiverFull"},
};

}  // namespace

QString SuppliedKindNames(const Building& supplier) {
    QStringList names;
    for (const EBuildingType kind : supplier.Kind().supplies) {
        names.append(Database::GetBuildingName(kind));
    }
    return names.join(", ");
}

QString LinkRefusalText(ELinkRefusal refusal, const Building& supplier, const Building& receiver) {
    const auto* text = std::ranges::find(TEXTS, refusal, &std::pair<ELinkRefusal, const char*>::first);
    if (text == std::end(TEXTS)) {
        return {};
    }
    const bool isSupplierMoved =
        supplier.IsRunBy(EBehaviour::Storage) || !receiver.IsRunBy(EBehaviour::Storage);
    const Building& moved = isSupplierMoved ? supplier : receiver;
    const Building& kept = isSupplierMoved ? receiver : supplier;
    return Localization::Get(text->second)
        .replace("XX", Database::GetBuildingName(receiver.GetBuildingType()))
        .replace("YY", Database::GetBuildingName(supplier.GetBuildingType()))
        .replace("AA", Database::GetBuildingName(moved.GetBuildingType()))
        .replace("TT", Database::GetBuildingName(kept.GetBuildingType()))
        .replace("BB", SuppliedKindNames(supplier));
}
