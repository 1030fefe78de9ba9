/*
 * Guards the enums whose numbers are stored and the tables that describe their members. Numbers
 * turns an enum into text through Qt's meta-object data, and the first test compares that text
 * with a pinned copy. The next two ask the tables and the skill rules for their own faults. The
 * last walks the rows and looks up the pages, texts and sprites that they name, gathering what is
 * missing so that one run reports it all.
 */
#include <QMetaEnum>

#include "foundation/SaveGame.h"
#include "foundation/types/BuildingKinds.h"
#include "foundation/types/ItemKinds.h"
#include "foundation/types/MissionKinds.h"
#include "foundation/types/PlanetTypes.h"
#include "foundation/types/ProductKinds.h"
#include "foundation/types/ShipTypes.h"
#include "planet_ui/BottomMenuPage.h"
#include "platform/text/Content.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Sprites.h"
#include "progression/research/ResearchRewardKinds.h"
#include "progression/skills/SkillSystem.h"
#include "space/objects/SpaceObjectTypes.h"
#include "tests/support/SceneTest.h"
#include "ui/SpriteManager.h"

namespace {

/// Every member with its number, as saves and content store them. MAX, where there is one, counts the members
/// and so is left out; it must follow the last of them.
template <class Enum>
QString Numbers() {
    // Works only for enums registered with Qt's meta-object system, such as by Q_ENUM.
    const QMetaEnum members = QMetaEnum::fromType<Enum>();
    QStringList pairs;
    // Holds the number of the member before, which MAX is measured against.
    int last = 0;
    for (int index = 0; index < members.keyCount(); ++index) {
        if (QByteArray(members.key(index)) == "MAX") {
            EXPECT_EQ(index, members.keyCount() - 1) << members.name() << ": MAX is not the last member";
            // After a last member with the number 5, MAX has to be 6. A gap before MAX fails here,
            // though gaps between other members are allowed.
            EXPECT_EQ(members.value(index), last + 1) << members.name();
            continue;
        }
        last = members.value(index);
        pairs.append(QString("%1 %2").arg(members.key(index)).arg(last));
    }
    // The name comes without its scope, so an enum nested in a class is pinned under its bare
    // name. The result reads like "EShipTypes: NotSet 0, Ship01 1".
    return QString("%1: %2").arg(members.name(), pairs.join(", "));
}

/// A member inserted in the middle would give every later number that a save holds another meaning, and a
/// test here fails first. New members go at the end, before MAX where there is one, and leave this list as
/// it is.
TEST(Kinds, TheNumbersThatSavesAndContentStoreStayAsTheyAre) {
    // Neighbouring literals join into one string, and only a comma outside the quotes ends an
    // enum. Gaps are part of what is pinned: EUIUnlocks goes from 3 to 5, and a later member must
    // not take a number in between unnoticed.
    const QStringList pinned = {
        "EBuildingType: None 0, Residential 1, CrystalExtractor 2, Factory 3, Storage 4, CommercialComplex "
        "5, "
        "Farm 6, OreExtractor 7, BaseStation 8, GasHarvester 9, SensorArray 10, GRS 11, CommunityPark 12, "
        "Hospital 13, RoboticsCenter 14, SalineFiltrationPlant 15, TradePort 16, AtmosphericProcessor 17",
        "EResourceType: None 0, Food 1, Ore 2, Crystals 3, Gas 4, ConstructionMaterials 5, ComputerParts 6, "
        "QuantumBatteries 7, Robots 8, FusionEngines 9, Cash 10, Population 11",
        "EBuildingCategory: None 0, Residential 1, Commercial 2, Industrial 3",
        "EITemType: None -1, Cash 0, TimeOrb 1, XPBoost 2, VirtualCurrencyBox 3, UpgradeKit_Superior 4, "
        "UpgradeKit_Rare 5, UpgradeKit_Epic 6, ResearchBoost_Small 7, ResearchBoost_Medium 8, "
        "ResearchBoost_Large 9, MinedAsteroidContainer 10, TradePortQuestReward 11, VirtualCurrency 12",
        "EMissionGoalTypes: NoneSelected 0, Cash 1, TaxIncome 2, CashIncomePerMin 3, TradeportQuest 4, "
        "Explore 5, BuildingsUpgraded 6, AlientArtifact 7, ProductInStorage 8, ProductSold 9, SalesIncome "
        "10, "
        "BuildingsCount 11, BuildingsOfType 12, Colonists 13, FirstTutorialMission 14",
        "EMissionRewardType: None -1, VirtualCurrency 1, UnlockCommercial 2, UnlockStorage 3, "
        "UnlockOreExtractor 4, UnlockFactory 5, UnlockCrystalExtractor 6, UnlockGasHarvester 7, "
        "UnlockRoboticsCenter 8, UpgradeKitSmall 9, UpgradeKitMedium 10, UpgradeKitLarge 11, TimeOrb 12, "
        "ResearchBoost_Medium 13, CashContainer 14, XPBoost 15",
        "EResearchRewardType: None 0, BuildingCapacity 10, UnlockBuilding 20, UnlockBuildingAdjacencyBonus "
        "21, "
        "UnlockBuildingUpgradeLevel2 50, UnlockBuildingUpgradeLevel3 51, ConstructionSpeedBuilding 80, "
        "ConstructionSpeedCategory 81, ConstructionCost 82, ConstructionCostCategory 83, ColonistGrowthRate "
        "110, "
        "ColonistFoodConsumption 111, CommercialCashOutput 112, BuildingProductOutput 113, BuildingPollution "
        "114, "
        "LessWorkers 115, ExplorationSpeed 140, ExplorationCost 141, XPBonus 142, HigherOfflineProduction "
        "143, "
        "UnlockShip 144, TradePortTimerReduction 145",
        "ESpaceObjectTypes: None 0, Wormhole 1, Planet 2, AsteroidField 3, SpaceStation 4",
        "ESpaceObjectState: NotSet -1, Hidden 0, Undiscovered 1, Discovered 2, Completed 3",
        "EPlanetClimate: None 0, Tropical 1, Desert 2, Ice 3, Volcano 4",
        "EShipTypes: NotSet 0, Ship01 1, Ship02 2, Ship03 3, Ship04 4, Ship05 5",
        "EUIUnlocks: None 0, BackToSpace 1, IAPButton 2, BuildingBoosts 3, ResearchTree 5, BuildingUpgrades "
        "7, "
        "TimeOrbs 8, BuildingConnections 9, FirstTutorialMission 10",
        "ESkillID: None 0, ExplorationCheaper 1, ExplorationFaster 2, ShipSpeed 3, LakeAdjacency 4, "
        "HigherTaxIncome 5, GrowthRate 6, Unused 7, LowerFoodConsumption 8, XPBonus 9, StartingCash 10, "
        "MountainAdjacency 11, LowerPollution 12, UncoverOceanBlobs 13, ChanceOfDoubleExplore 14, "
        "ExploreArtifacts 15, HigherProductSalePrices 16, Unused_1 17, Unused_2 18, Unused_3 19, "
        "ParagonResidential 20, ParagonCommercial 21, "
        "ParagonIndustrial 22, ConnectionRange 23, InstaComplete 24, MoreBoostCash 25",
    };
    // Same order as the pinned list, as the two are compared by position. Another enum needs an
    // entry at the same place in both, since the loop below runs over the pinned ones.
    const QStringList stored = {
        Numbers<EBuildingType>(),
        Numbers<EResourceType>(),
        Numbers<EBuildingCategory>(),
        Numbers<EITemType>(),
        Numbers<EMissionGoalTypes>(),
        Numbers<EMissionRewardType>(),
        Numbers<ResearchTaskData::EResearchRewardType>(),
        Numbers<ESpaceObjectTypes>(),
        Numbers<ESpaceObjectState>(),
        Numbers<EPlanetClimate>(),
        Numbers<EShipTypes>(),
        Numbers<SaveGame::UnlockData::EUIUnlocks>(),
        Numbers<SkillSystem::ESkillID>(),
    };
    for (qsizetype index = 0; index < pinned.size(); ++index) {
        // Members added at the end pass, because the pinned text is then the beginning of the
        // stored one. The comma in the comparison keeps a changed last number from slipping
        // through: "Ship05 50" begins with "Ship05 5" but not with "Ship05 5, ".
        const bool isKept = stored[index] == pinned[index] || stored[index].startsWith(pinned[index] + ", ");
        EXPECT_TRUE(isKept) << "stored: " << stored[index].toStdString()
                            << "\npinned: " << pinned[index].toStdString();
    }
}

// The tables check themselves and return their faults as text. Joining them and comparing with an
// empty string makes a failure print the whole list.
TEST(Kinds, EveryMemberOfEveryKindHasItsRow) {
    const QStringList faults = BuildingKindFaults() + ItemKinds().Faults() + MissionRewardKinds().Faults() +
                               MissionGoalKinds().Faults() + ProductKinds().Faults() +
                               ResearchRewardKinds().Faults();
    EXPECT_EQ(faults.join('\n'), QString());
}

TEST(Kinds, TheSkillRulesCoverTheSkillTree) {
    EXPECT_EQ(SkillSystem::RuleFaults().join('\n'), QString());
}

using KindContent = SceneTest;

/// The rows name texts and sprites that content must hold, and every skill of the tree has its icon.
TEST_F(KindContent, EveryTextAndSpriteThatARowNamesExists) {
    // Filled by the two helpers and the loops, and asserted once at the end, so one missing name
    // does not hide the next.
    QStringList missing;
    // An empty name counts as missing too. Rows that may go without a sprite must therefore be
    // skipped before the call.
    const auto expectSprite = [&](const QString& name, const QString& row) {
        if (name.isEmpty() || !Sprites::Has(name)) {
            missing.append(row + ": sprite " + name);
        }
    };
    const auto expectText = [&](const QString& key, const QString& row) {
        if (!Localization::Has(key)) {
            missing.append(row + ": text " + key);
        }
    };
    for (const auto& [kind, row] : BuildingKinds().Entries()) {
        for (const QString& page : row.pages) {
            // Pages are named by text in the rows, so a misspelt one would compile; turning the
            // name back into an EPageID finds it.
            if (!EnumFromName<BottomMenuPage::EPageID>(page)) {
                missing.append(EnumName(kind) + ": page " + page);
            }
        }
        // A building without a page would pass the loop above untouched, so it is reported
        // separately.
        if (row.pages.isEmpty()) {
            missing.append(EnumName(kind) + ": its own page");
        }
        // The rows hold only the varying part of each name. A textName of "Abc" is looked up as
        // "@B_Abc_Name", and a helpName of "Abc" as "@H_Abc_GeneralInfo".
        expectSprite(QString("buildingicon_") + row.icon, EnumName(kind));
        expectText(QString("@B_") + row.textName + "_Name", EnumName(kind));
        expectText(QString("@H_") + row.helpName + "_GeneralInfo", EnumName(kind));
    }
    for (const auto& [kind, row] : ItemKinds().Entries()) {
        expectSprite(row.sprite, EnumName(kind));
        // The key is made from the member's own name, as "@I_Item_Name_TimeOrb" for TimeOrb, so
        // renaming a member means renaming its text as well.
        expectText("@I_Item_Name_" + EnumName(kind), EnumName(kind));
    }
    for (const auto& [kind, row] : ProductKinds().Entries()) {
        expectSprite(row.sprite, EnumName(kind));
        // The description is optional: a null key stands for none.
        if (row.descriptionKey) {
            expectText(row.descriptionKey, EnumName(kind));
        }
    }
    for (const auto& [kind, row] : MissionGoalKinds().Entries()) {
        expectText(row.textKey, EnumName(kind));
    }
    for (const auto& [kind, row] : ResearchRewardKinds().Entries()) {
        // Here an empty string, not null, stands for no icon, as the first character is read
        // without a check. The name key below is the other way round and may be null.
        for (const char* icon : {row.mainIcon, row.modifierIcon}) {
            if (*icon) {
                expectSprite(icon, EnumName(kind));
            }
        }
        if (row.nameKey) {
            expectText(row.nameKey, EnumName(kind));
        }
        // Only a reward that play applies needs a text of its own, keyed by the member's name.
        if (row.isAppliedInPlay) {
            expectText("@R_Reward_" + EnumName(kind), EnumName(kind));
        }
    }
    for (const Json& node : Content::ReadJson("data/SkillTree.json")) {
        const QString skill = QString::fromStdString(node.value("skill", ""));
        const auto member = EnumFromName<SkillSystem::ESkillID>(skill);
        // A skill that is no member of ESkillID gets an empty sprite name, which expectSprite
        // always reports. An unknown skill and a missing icon thus end in the same list, with the
        // skill's name beside the file's.
        expectSprite(member ? SpriteManager::GetSpriteForSkill(*member) : QString(),
                     "data/SkillTree.json: " + skill);
    }
    EXPECT_EQ(missing.join('\n'), QString());
}

}  // namespace
