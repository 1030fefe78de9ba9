// Which building belongs to which category, and which makes what.

#include "foundation/Database.h"
#include "foundation/types/BuildingKinds.h"
#include "platform/scene/Random.h"
#include "platform/text/Log.h"

// A type without a record counts as not unique, so its price and build time come from the table
// that goes by count.
bool Database::IsBuildingTypeUnique(EBuildingType type) {
    const BuildingKind* kind = BuildingKinds().Find(type);
    return kind && kind->unique;
}

EBuildingCategory Database::GetBuildingCategoryOfBuilding(EBuildingType type) {
    if (const BuildingKind* kind = BuildingKinds().Find(type)) {
        return kind->category;
    }
    // None is an expected input and passes quietly; any other type without a record is worth a
    // warning.
    if (type != EBuildingType::None) {
        Log("Database")
            .Warning("No category set for building " + EnumName(type) + ". Please extend this code!!");
    }
    return EBuildingCategory::None;
}

// Asks for the category of each index below BuildingKindCount(), so the list follows the enum's
// order. The base station, when wanted, is added at the end.
QList<EBuildingType> Database::GetBuildingsForCategory(EBuildingCategory category,
                                                       bool includeHQinResidential) {
    QList<EBuildingType> types;
    for (int index = 0; index < BuildingKindCount(); ++index) {
        if (const auto type = static_cast<EBuildingType>(index);
            GetBuildingCategoryOfBuilding(type) == category) {
            types.append(type);
        }
    }
    if (category == EBuildingCategory::Residential && includeHQinResidential) {
        types.append(EBuildingType::BaseStation);
    }
    return types;
}

QList<EBuildingType> Database::GetListOfResearchUnlockableBuildings() {
    QList<EBuildingType> types;
    for (const auto& [type, kind] : BuildingKinds().Entries()) {
        if (kind.unlockedByResearch) {
            types.append(type);
        }
    }
    return types;
}

// Those that work in runs are credited to the first of them, whose levels they share.
EBuildingType Database::GetBuildingTypeForProduct(EResourceType product) {
    const auto& kinds = BuildingKinds().Entries();
    // The first record that lists the product wins, so the order of the records matters if two
    // kinds make the same thing.
    const auto maker = std::ranges::find_if(
        kinds, [product](const auto& entry) { return entry.row.products.contains(product); });
    if (maker == kinds.end()) {
        return EBuildingType::None;
    }
    if (maker->row.worksInRuns) {
        // This search cannot come back empty, since the maker just found works in runs itself; the
        // result is therefore read without a check.
        return std::ranges::find_if(kinds, [](const auto& entry) { return entry.row.worksInRuns; })->kind;
    }
    return maker->kind;
}

// The list is never empty: a type that neither makes nor holds anything answers with the single
// entry None. What a building makes takes precedence over what it holds.
QList<EResourceType> Database::GetProductsForBuildingType(EBuildingType type) {
    const BuildingKind* kind = BuildingKinds().Find(type);
    if (!kind || (kind->products.isEmpty() && kind->holds.isEmpty())) {
        return {EResourceType::None};
    }
    return kind->products.isEmpty() ? kind->holds : kind->products;
}

EResourceType Database::GetRandomProduct() {
    // The 1 is added so that FusionEngines can be drawn too. The products from Food to
    // FusionEngines must stay numbered without gaps, or the cast could yield a value that is no
    // product.
    return static_cast<EResourceType>(
        Random::Range(int(EResourceType::Food), int(EResourceType::FusionEngines) + 1));
}
