/*
 * Maps mission rewards to what they hand out, and mission goals to the key of their text. Each
 * table is built when its function is first called and lives until the program ends, so a
 * reference to it may be kept.
 */
#include "foundation/types/MissionKinds.h"

// A row sets either `item` or `unlock` and leaves the other at None, so a reader tells the two
// sorts of reward apart by the field that is set. `UnlockStorage`, for example, has the building
// Storage and the item None.
const KindTable<EMissionRewardType, MissionRewardKind>& MissionRewardKinds() {
    using enum EMissionRewardType;
    // Bare names here are members of the reward enum. Items and buildings need their enum's name
    // in front, since some, such as `TimeOrb`, are spelled the same.
    static const KindTable<EMissionRewardType, MissionRewardKind> KINDS = {
        {None},
        {
            {VirtualCurrency, {.item = EITemType::VirtualCurrency}},
            {UnlockCommercial, {.unlock = EBuildingType::CommercialComplex}},
            {UnlockStorage, {.unlock = EBuildingType::Storage}},
            {UnlockOreExtractor, {.unlock = EBuildingType::OreExtractor}},
            {UnlockFactory, {.unlock = EBuildingType::Factory}},
            {UnlockCrystalExtractor, {.unlock = EBuildingType::CrystalExtractor}},
            {UnlockGasHarvester, {.unlock = EBuildingType::GasHarvester}},
            {UnlockRoboticsCenter, {.unlock = EBuildingType::RoboticsCenter}},
            {UpgradeKitSmall, {.item = EITemType::UpgradeKit_Superior}},
            {UpgradeKitMedium, {.item = EITemType::UpgradeKit_Rare}},
            {UpgradeKitLarge, {.item = EITemType::UpgradeKit_Epic}},
            {TimeOrb, {.item = EITemType::TimeOrb}},
            {ResearchBoost_Medium, {.item = EITemType::ResearchBoost_Medium}},
            {CashContainer, {.item = EITemType::Cash}},
            {XPBoost, {.item = EITemType::XPBoost}},
        }};
    return KINDS;
}

const KindTable<EMissionGoalTypes, MissionGoalKind>& MissionGoalKinds() {
    using enum EMissionGoalTypes;
    // `NoneSelected` marks an empty task, so it is listed apart and has no text key. Every other
    // goal has a row, and a new one needs its own.
    static const KindTable<EMissionGoalTypes, MissionGoalKind> KINDS = {
        {NoneSelected},
        {
            {Cash, {"@MG_Goal_HaveCash"}},
            {TaxIncome, {"@MG_HaveTaxIncome"}},
            {CashIncomePerMin, {"@MG_HaveCashIncome"}},
            {TradeportQuest, {"@MG_CompleteTradeportOffers"}},
            {Explore, {"@MG_Goal_ExploreRegions"}},
            {BuildingsUpgraded, {"@MG_Goal_HaveBuildingsUpgraded"}},
            {AlientArtifact, {"@MG_FindAlienArtifact"}},
            {ProductInStorage, {"@MG_Goal_HaveProductInStorage"}},
            {ProductSold, {"@MG_Goal_SellProduct"}},
            {SalesIncome, {"@MG_EarnBySelling"}},
            {BuildingsCount, {"@MG_Goal_HaveBuildingsOverall"}},
            {BuildingsOfType, {"@MG_Goal_HaveBuildings"}},
            {Colonists, {"@MG_Goal_HaveColonists"}},
            {FirstTutorialMission, {"@MG_Goal_FirstTutorialMission"}},
        }};
    return KINDS;
}
