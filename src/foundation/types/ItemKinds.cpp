/*
 * Holds the sprite and value of each item kind in one table, built on the first call and shared by
 * reference from then on.
 */
#include "foundation/types/ItemKinds.h"

const KindTable<EITemType, ItemKind>& ItemKinds() {
    using enum EITemType;
    // `None` stands in the first list and has no row; every other member has one. The three
    // research boosters share a sprite and differ only in their value: 2, 4 and 8.
    static const KindTable<EITemType, ItemKind> KINDS = {
        {None},
        {
            {Cash, {"box_cash", 5000}},
            {TimeOrb, {"time_orb", 15}},
            {XPBoost, {"XP_icon", 20}},
            {VirtualCurrencyBox, {"box_energycells", 5}},
            {UpgradeKit_Superior, {"UpgradeKit_Superior", 1}},
            {UpgradeKit_Rare, {"UpgradeKit_Rare", 1}},
            {UpgradeKit_Epic, {"UpgradeKit_Epic", 1}},
            {ResearchBoost_Small, {"research_booster", 2}},
            {ResearchBoost_Medium, {"research_booster", 4}},
            {ResearchBoost_Large, {"research_booster", 8}},
            {MinedAsteroidContainer, {"resources", 1}},
            {TradePortQuestReward, {"cargobox", 1}},
            {VirtualCurrency, {"energy_cell", 1}},
        }};
    return KINDS;
}
