#pragma once

#include "foundation/types/BuildingTypes.h"
#include "foundation/types/PlanetTypes.h"
#include "platform/text/KindTable.h"

/// The words of a building's record that name one of a few rules.
namespace building_kinds {
Q_NAMESPACE

/// What the region under a building must hold.
enum class ESite { Anywhere, Ore, Crystals, Gas, BySea };
Q_ENUM_NS(ESite)

/// The class that runs a building in the world. Whatever a rule says of a class holds for every kind that it
/// runs, so a kind that content adds to a class is stored, supplied, counted and checked as that class's own.
enum class EBehaviour {
    None,
    MainBase,
    Housing,
    CommunityPark,
    Hospital,
    SensorArray,
    AtmosphericProcessor,
    Storage,
    CommercialComplex,
    TradePort,
    GalacticRevenueService,
    Farm,
    Mine,
    Factory,
    CrystalExtractor,
    GasHarvester,
    RoboticsCenter,
    SalineFiltrationPlant
};
Q_ENUM_NS(EBehaviour)

/// What a level brings, as the upgrade page and the profile's statistics show it.
enum class EUpgradeBenefit {
    None,
    HousingCapacity,
    StorageCapacity,
    Output,
    Runs,
    Exploration,
    Tax,
    Pollution,
    Growth,
    FarmOutput,
    Climate,
    TradeWait
};
Q_ENUM_NS(EUpgradeBenefit)

}  // namespace building_kinds

using building_kinds::EBehaviour;
using building_kinds::ESite;
using building_kinds::EUpgradeBenefit;

/// Everything that a kind of building is and does, read from its record in content/data/buildings/. The
/// kinds that the code names are the members of `EBuildingType`; a record may add one more after them, with
/// a name and a number of its own, which saves then store as they store the others.
struct BuildingKind {
    /// Its member of `EBuildingType`, by name; the name also names the record's file and its balance numbers.
    EBuildingType kind = EBuildingType::None;
    /// The number of a kind that the enumeration does not name: above `MAX`, and never changed once played.
    int number = 0;
    EBuildingCategory category = EBuildingCategory::None;
    /// The field of the unlock record that holds its flag; empty for a building that always counts as
    /// unlocked. Which buildings a colony may build before their unlock is a rule of the world's
    /// construction.
    QString unlockFlag;
    /// Research unlocks it, rather than a mission's reward.
    bool unlockedByResearch = false;
    /// It is offered before its unlock from the second version of the tutorials on, which teach it first.
    bool taughtFromTheStart = false;
    /// A planet holds at most one.
    bool unique = false;
    /// The class that runs it in the world.
    EBehaviour behaviour = EBehaviour::None;
    ESite site = ESite::Anywhere;
    /// Its place among its category on the build page; a kind with none is never offered.
    int buildOrder = 0;
    /// The build page offers it whether it is unlocked or not.
    bool alwaysOffered = false;
    /// Colonists that work it at full strength; 0 for a building that needs none.
    int workers = 0;
    /// What it makes, the first of them by default.
    QList<EResourceType> products;
    /// What a storage may hold.
    QList<EResourceType> holds;
    /// The kinds that it may link to and deliver to.
    QList<EBuildingType> supplies;
    int outgoingLinks = 0;
    int incomingLinks = 4;
    /// Its turn in the first step of the tick, from 1 on; 0 for a building that the tick steps otherwise
    /// (houses are fed, storages filled) or not at all.
    int tickOrder = 0;
    /// Its level multiplies its output by the run table rather than the output table.
    bool worksInRuns = false;
    QList<EBoostType> boosts;
    EUpgradeBenefit upgradeBenefit = EUpgradeBenefit::None;
    /// The names of its pages of the bottom menu: its own, the details, and the choice of a product.
    QStringList pages;
    /// Its icon is "buildingicon_" and this.
    QString icon;
    /// Its name is the text of "@B_" + this + "_Name".
    QString textName;
    /// Its description is the text of "@H_" + this + "_GeneralInfo".
    QString helpName;
    /// Its region model, followed by "_L" and the level; the model of its preview; its moving parts, if any.
    QString model;
    QString preview;
    QString extras;

    bool IsWorkplace() const { return workers > 0; }

    JSON_FIELDS(kind, number, category, unlockFlag, unlockedByResearch, taughtFromTheStart, unique, behaviour,
                site, buildOrder, alwaysOffered, workers, products, holds, supplies, outgoingLinks,
                incomingLinks, tickOrder, worksInRuns, boosts, upgradeBenefit, pages, icon, textName,
                helpName, model, preview, extras)
};

/// The records of content/data/buildings/, in the order of their numbers.
const KindTable<EBuildingType, BuildingKind>& BuildingKinds();

/// The kinds that the class runs, in the order of their numbers.
const QList<EBuildingType>& KindsRunBy(EBehaviour behaviour);

/// Whether the kind's record names that class; false for a value that is no kind.
bool IsRunBy(EBuildingType type, EBehaviour behaviour);

/// Whether the class turns ingredients into products in runs, and so stores its ingredients and run.
bool IsProcessing(EBuildingType type);

/// One more than the largest number of a kind, of the enumeration or of a record: the size of a list by kind.
int BuildingKindCount();

/// What is wrong with the records, each fault naming its file and field.
QStringList BuildingKindFaults();
