#include "world/buildings/BuildingTrouble.h"

#include <QtMath>

#include "foundation/Database.h"
#include "platform/text/EnumNames.h"
#include "platform/text/Localization.h"
#include "world/GameWorld.h"
#include "world/buildings/Building.h"
#include "world/buildings/Housing.h"

namespace {

/// A warehouse that nothing more can enter.
bool IsFullStorage(const Building& building) {
    const EResourceType product = building.GetProductType();
    return building.IsRunBy(EBehaviour::Storage) && product != EResourceType::None &&
           !building.HasFreeStorageForProduct(product);
}

/// Its goods would reach a warehouse, but every one that takes them is full.
bool AreReceiversFull(const Building& building) {
    return !building.IsRunBy(EBehaviour::Storage) && building.GetReceiverCount() > 0 &&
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

/// The first trouble of the Warehouses that keep its food, or of the farms that fill them.
QString StuckFoodSupplier(const Building& house) {
    const auto stuck = [](const Building& building) {
        const BuildingTrouble trouble = BuildingTrouble::Of(building);
        // A farm whose Warehouse is full still feeds it.
        return trouble.IsSigned() ? trouble.InBuilding(building) : QString();
    };
    for (const Building* store : house.GetSuppliers()) {
        if (!store->IsRunBy(EBehaviour::Storage) || store->GetProductType() != EResourceType::Food) {
            continue;
        }
        if (QString found = stuck(*store); !found.isEmpty()) {
            return found;
        }
        for (const Building* farm : store->GetSuppliers()) {
            if (QString found = stuck(*farm); !found.isEmpty()) {
                return found;
            }
        }
    }
    return {};
}

/// Whether food reaches it at all: some was there for it, or its Warehouses were given some in the last tick,
/// which Habitats that ate first may have taken.
bool DoesFoodComeIn(const Housing& house) {
    if (house.GetFoodOfferedLastTick() > 0) {
        return true;
    }
    return std::ranges::any_of(house.GetSuppliers(), [](const Building* store) {
        return store->IsRunBy(EBehaviour::Storage) && store->GetProductType() == EResourceType::Food &&
               std::ranges::any_of(store->GetSuppliers(), [](const Building* farm) {
                   return farm->GetProductDeliveredLastTick() > 0;
               });
    });
}

/// A Habitat that no food reaches is out of food; one that gets some, but too little for one more colonist,
/// cannot grow, and colonists who arrive leave again. Each says what holds its food back.
BuildingTrouble FoodTrouble(const Housing& house) {
    const bool isHungry = house.GetErrorStatus() == BuildingErrorStatus::MissingFood;
    if (house.IsUnderConstruction() || (!isHungry && house.HasFoodToGrow())) {
        return {};
    }
    return {.name = isHungry && !DoesFoodComeIn(house) ? QStringLiteral("MissingFood")
                                                       : QStringLiteral("TooLittleFood"),
            .supplier = StuckFoodSupplier(house),
            .moreFoodPerMinute = house.GetFoodShortOfFullPerMinute()};
}

bool AreAllHabitatsFull(const GameWorld& world) {
    int habitats = 0;
    bool isAnyRoom = false;
    world.ForEachBuilding([&](const Building& building) {
        if (building.IsRunBy(EBehaviour::Housing) && !building.IsUnderConstruction()) {
            ++habitats;
            isAnyRoom = isAnyRoom || !static_cast<const Housing&>(building).IsHouseFull();
        }
    });
    return habitats > 0 && !isAnyRoom;
}

EResourceType MadeBy(const Building& building) {
    switch (building.Kind().behaviour) {
        case EBehaviour::Housing: return EResourceType::Population;
        case EBehaviour::CommercialComplex: return EResourceType::Cash;
        case EBehaviour::Storage: return EResourceType::None;
        default: return building.GetProductType();
    }
}

}  // namespace

BuildingTrouble BuildingTrouble::Of(const Building& building) {
    if (building.IsRunBy(EBehaviour::Housing)) {
        if (BuildingTrouble food = FoodTrouble(static_cast<const Housing&>(building)); !food.IsNone()) {
            return food;
        }
    }
    if (building.GetErrorStatus() != BuildingErrorStatus::NoError) {
        const bool isStore = building.IsRunBy(EBehaviour::Storage);
        return {.name = NameOf(building.GetErrorStatus()),
                .adviceFor = isStore ? QStringLiteral("Storage") : QString(),
                .lacksWorkersToo = !building.IsUnderConstruction() && LacksWorkers(building)};
    }
    if (building.IsUnderConstruction()) {
        return {};
    }
    if (LacksWorkers(building)) {
        return {.name = QStringLiteral("NoWorkers")};
    }
    if (IsFullStorage(building)) {
        return {.name = QStringLiteral("StorageFull")};
    }
    if (AreReceiversFull(building)) {
        return {.name = QStringLiteral("ReceiversFull")};
    }
    return {};
}

bool BuildingTrouble::IsSigned() const {
    return !IsNone() && name != "StorageFull" && name != "ReceiversFull" && name != "TooLittleFood";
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
    if (IsNone()) {
        return {};
    }
    if (!supplier.isEmpty()) {
        return Localization::Get("@B_TroubleAdviceFoodSupplierStuck").replace("XX", supplier);
    }
    const QString worded = "@B_TroubleAdvice" + name + adviceFor;
    const QString advice = Localization::Get(Localization::Has(worded) ? worded : "@B_TroubleAdvice" + name);
    if (lacksWorkersToo) {
        return advice + "\n" + Localization::Get("@A_BuildingErrorNoWorkers") + ": " +
               Localization::Get("@B_TroubleAdviceNoWorkers");
    }
    return name == "TooLittleFood"
               ? QString(advice).replace("XX", QString::number(std::max(1, qCeil(moreFoodPerMinute))))
               : advice;
}

QString BuildingTrouble::InBuilding(const Building& building) const {
    if (IsNone()) {
        return {};
    }
    return supplier.isEmpty() ? Database::GetBuildingName(building.GetBuildingType()) + ": " + Title()
                              : supplier;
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
        } else if (!keeper && building.IsRunBy(EBehaviour::Storage) && building.GetProductType() == product) {
            keeper = &building;
        }
    });
    const Building* stalled = maker ? maker : keeper;
    if (stalled) {
        return Of(*stalled).InBuilding(*stalled);
    }
    return product == EResourceType::Population && AreAllHabitatsFull(world)
               ? Localization::Get("@B_TroubleAllHabitatsFull")
               : QString();
}
