#include "world/buildings/BuildingTrouble.h"

#include "foundation/Database.h"
#include "platform/text/EnumNames.h"
#include "platform/text/Localization.h"
#include "world/GameWorld.h"
#include "world/buildings/Building.h"

namespace {

/// A warehouse that nothing more can enter.
bool IsFullStorage(const Building& building) {
    const EResourceType product = building.GetProductType();
    return building.GetBuildingType() == EBuildingType::Storage && product != EResourceType::None &&
           !building.HasFreeStorageForProduct(product);
}

/// Its goods would reach a warehouse, but every one that takes them is full.
bool AreReceiversFull(const Building& building) {
    return building.GetBuildingType() != EBuildingType::Storage && building.GetReceiverCount() > 0 &&
           building.HasValidReceivers(true, true) && !building.HasValidReceivers(true, false);
}

/// No colonist is free to fill its places. One that is free is given work in the next tick.
bool LacksWorkers(const Building& building) {
    return building.GetWorkerTargetCount() > 0 && building.GetCurrentWorkerCount() == 0 &&
           GameWorld::Instance && GameWorld::Instance->GetColonistsUnemployedCount() == 0;
}

/// After every tick the view asks every building for its trouble, so the names are made once and then shared.
QString NameOf(BuildingErrorStatus status) {
    static const QHash<BuildingErrorStatus, QString> names = [] {
        QHash<BuildingErrorStatus, QString> all;
        const QMetaEnum members = QMetaEnum::fromType<BuildingErrorStatus>();
        for (int index = 0; index < members.keyCount(); ++index) {
            all.insert(static_cast<BuildingErrorStatus>(members.value(index)),
                       QString::fromLatin1(members.key(index)));
        }
        return all;
    }();
    const auto found = names.constFind(status);
    return found != names.cend() ? *found : EnumName(status);
}

EResourceType MadeBy(const Building& building) {
    switch (building.GetBuildingType()) {
        case EBuildingType::Residential: return EResourceType::Population;
        case EBuildingType::CommercialComplex: return EResourceType::Cash;
        case EBuildingType::Storage: return EResourceType::None;
        default: return building.GetProductType();
    }
}

}  // namespace

BuildingTrouble BuildingTrouble::Of(const Building& building) {
    if (building.GetErrorStatus() != BuildingErrorStatus::NoError) {
        return {NameOf(building.GetErrorStatus())};
    }
    if (building.IsUnderConstruction()) {
        return {};
    }
    if (LacksWorkers(building)) {
        return {QStringLiteral("NoWorkers")};
    }
    if (IsFullStorage(building)) {
        return {QStringLiteral("StorageFull")};
    }
    if (AreReceiversFull(building)) {
        return {QStringLiteral("ReceiversFull")};
    }
    return {};
}

bool BuildingTrouble::IsSigned() const {
    return !IsNone() && name != "StorageFull" && name != "ReceiversFull";
}

QString BuildingTrouble::Title() const {
    if (IsNone()) {
        return {};
    }
    if (const auto status = EnumFromName<BuildingErrorStatus>(name)) {
        return Database::GetBuildingErrorDescription(*status);
    }
    return Localization::Get("@A_BuildingError" + name);
}

QString BuildingTrouble::Advice() const {
    return IsNone() ? QString() : Localization::Get("@B_TroubleAdvice" + name);
}

QString BuildingTrouble::InBuilding(const Building& building) const {
    return IsNone() ? QString() : Database::GetBuildingName(building.GetBuildingType()) + ": " + Title();
}

QString BuildingTrouble::WhyStalled(const GameWorld& world, EResourceType product) {
    const Building* maker = nullptr;
    const Building* keeper = nullptr;
    world.ForEachBuilding([&](const Building& building) {
        if (maker || building.IsUnderConstruction() || Of(building).IsNone()) {
            return;
        }
        if (MadeBy(building) == product) {
            maker = &building;
        } else if (!keeper && building.GetBuildingType() == EBuildingType::Storage &&
                   building.GetProductType() == product) {
            keeper = &building;
        }
    });
    const Building* stalled = maker ? maker : keeper;
    return stalled ? Of(*stalled).InBuilding(*stalled) : QString();
}
