/*
 * Puts a task into words and its reward into force. The row that KindOf finds for the reward's
 * kind steers both: it gives the name, the sign of the shown value, and whether there is an entry
 * in the modifier registry. With an entry the value is added to that shared registry and the world
 * recalculates what depends on it; without one the unlock data of the save is changed and stored.
 * Texts start as a localized sentence whose two-letter placeholders are then filled from the task.
 * Unlocks need a loaded save, while modifiers also work before there is a world.
 */
#include "progression/research/ResearchTaskData.h"

#include "foundation/Database.h"
#include "foundation/GameManager.h"
#include "foundation/SaveGame.h"
#include "platform/scene/Maths.h"
#include "platform/text/Localization.h"
#include "platform/text/Log.h"
#include "progression/ProgressionSupport.h"
#include "progression/research/ResearchRewardKinds.h"
#include "progression/skills/ModifierEffectManager.h"
#include "world/GameWorld.h"
#include "world/boosts/BoostManagement.h"

using namespace progression;

namespace {

using Reward = ResearchTaskData::SResearchReward;
using RewardType = ResearchTaskData::EResearchRewardType;
using Effect = BoostManagement::EModifierBoostEffect;

const Log LOG("Research");
const QString MISSING_TEXT = "<Localization key not found>";
constexpr int DEBUG_DURATION = 5;

// Stands in for a kind without a row, so callers of KindOf need no null check. It has neither name
// nor effect.
const ResearchRewardKind NO_KIND;

const ResearchRewardKind& KindOf(RewardType type) {
    return ResearchRewardKinds().Get(type, NO_KIND);
}

struct RegistryEntry {
    Effect effect;
    int index;
};

// The index is the number of a building or a category, depending on the target, so it means
// something only together with the effect. Housing, Commerce and TradePort ignore the reward's own
// m_Building. Rewards without a target share index 0.
int RegistryIndexOf(const Reward& reward, ResearchRewardKind::Target target) {
    using enum ResearchRewardKind::Target;
    switch (target) {
        case Building: return static_cast<int>(reward.m_Building);
        case Category: return static_cast<int>(reward.m_BuildingCategory);
        case Housing: return static_cast<int>(EBuildingType::Residential);
        case Commerce: return static_cast<int>(EBuildingType::CommercialComplex);
        case TradePort: return static_cast<int>(EBuildingType::TradePort);
        case Nothing: return 0;
    }
    return 0;
}

/// Where a reward goes in the modifier registry; none for the rewards that unlock something.
std::optional<RegistryEntry> RegistryEntryOf(const Reward& reward) {
    const ResearchRewardKind& kind = KindOf(reward.m_RewardType);
    return kind.effect ? std::optional(RegistryEntry{*kind.effect, RegistryIndexOf(reward, kind.target)})
                       : std::nullopt;
}

void ApplyModifier(const Reward& reward, const RegistryEntry& entry) {
    // Has to be asked before AddModifier, since it is about the time before this reward. Only the
    // first adjacency bonus of a building makes the world go over all its tiles.
    const bool isNewAdjacency = entry.effect == Effect::BuildingAdjacencyBonus &&
                                !BoostManagement::IsEffectUnlocked(entry.effect, entry.index);
    BoostManagement::AddModifier(entry.effect, reward.m_Value, entry.index);

    GameWorld* world = GameWorld::Instance;
    // The modifier is already in the registry by now; without a world there is just nothing to
    // recalculate.
    if (!world) {
        return;
    }
    if (isNewAdjacency) {
        world->UpdateAdjacencyEffectsForAllTiles();
    } else if (entry.effect == Effect::BuildingCapacity && reward.m_Building == EBuildingType::Storage) {
        world->ReCalculateAllStorage();
    } else if (entry.effect == Effect::BuildingCapacity && reward.m_Building == EBuildingType::Residential) {
        world->ReCalculateColonistCapacity();
    }
}

void ApplyUnlock(const Reward& reward) {
    SaveGame::UnlockData& unlocks = *SaveGame::saveGame->unlockData;
    switch (reward.m_RewardType) {
        case RewardType::UnlockBuilding: unlocks.UnlockBuilding(reward.m_Building, true); break;
        // The number passed is one below the level in the name: 1 for level 2, and 2 for level 3
        // below.
        case RewardType::UnlockBuildingUpgradeLevel2:
            unlocks.UnlockBuildingUpgrade(reward.m_Building, 1);
            break;
        case RewardType::UnlockBuildingUpgradeLevel3:
            unlocks.UnlockBuildingUpgrade(reward.m_Building, 2);
            break;
        case RewardType::UnlockShip: {
            // This runs again at every start, by when the player may have bought the ship.
            const auto ship = static_cast<EShipTypes>(RoundToInt(reward.m_Value));
            // Taking the larger status keeps a ship from falling back to Discovered, which relies
            // on EShipTypeStatus being numbered in order of progress.
            unlocks.SetShipTypeStatus(ship,
                                      std::max(unlocks.GetShipTypeStatus(ship), EShipTypeStatus::Discovered));
            break;
        }
        // Leaves without saving, as nothing was changed.
        default: return;
    }
    unlocks.Save();
}

/// Asks for the replacement only where the text has the placeholder: not every reward has every value.
template <class Replacement>
void Fill(QString& text, const char* placeholder, Replacement replacement) {
    if (text.contains(placeholder)) {
        text.replace(placeholder, replacement());
    }
}

}  // namespace

int ResearchTaskData::GetTaskDurationInSec() const {
    // Worked out anew at each call, so switching the debug mode also changes the length of a task
    // that is already running. The default of 4 hours gives 14400 seconds.
    return GameManager::ResearchDebugMode ? DEBUG_DURATION : RoundToInt(m_DurationInHours * 60 * 60);
}

QString ResearchTaskData::GetTaskDisplayName() const {
    const char* key = KindOf(m_Reward.m_RewardType).nameKey;
    if (!key) {
        LOG.Warning("The reward of research task " + m_TaskID +
                    " is of a kind without a name: " + EnumName(m_Reward.m_RewardType));
        return "Task Name not set up";
    }
    const QString name = Localization::Get(key);
    return name.isEmpty() || m_TaskNamePostfix.isEmpty() ? name : name + " " + m_TaskNamePostfix;
}

QString ResearchTaskData::GetRewardDescription() const {
    const RewardType type = m_Reward.m_RewardType;
    if (type == RewardType::None) {
        return "<no reward set>";
    }
    const QString key = "@R_Reward_" + EnumName(type);
    if (!Localization::Has(key)) {
        return MISSING_TEXT;
    }
    // The rounded value only picks the plural form; XX below is filled from the unrounded one.
    QString text = Localization::Plural(key, RoundToInt(m_Reward.m_Value));
    if (text == "MISSING") {
        return text;
    }
    // Where the text says "less", a stored value of -10 goes in as 10.
    Fill(text, "XX",
         [&] { return Grouped(KindOf(type).showsReduction ? -m_Reward.m_Value : m_Reward.m_Value); });
    Fill(text, "BB", [&] { return Database::GetBuildingName(m_Reward.m_Building); });
    Fill(text, "CC", [&] { return Database::GetBuildingCategoryName(m_Reward.m_BuildingCategory); });
    Fill(text, "SS", [&] {
        if (type != RewardType::UnlockShip) {
            LOG.Error("The text '" + text + "' of " + key + " names a ship, but the reward is " +
                      EnumName(type));
        }
        return Localization::Get("@S_ShipName_" + m_Reward.m_StringValue);
    });
    // The effect's id is built from the enum name, such as "StorageAdjacency". Without the
    // manager, AA stays in the text.
    if (const ModifierEffectManager* effects = ModifierEffectManager::instance) {
        const QString effectID = EnumName(m_Reward.m_Building) + "Adjacency";
        Fill(text, "AA",
             [&] { return effects->GetModifierEffectByID(effectID).GetModifierEffectDescription(); });
    }
    return text;
}

QString ResearchTaskData::GetTaskDescription() const {
    const EResearchTaskType type = m_Task.m_TaskType;
    // With no product or climate chosen there is no name to fill in, so a text of its own is used,
    // such as "@R_Task_CompletePlanetsAny".
    const bool isAny =
        (type == EResearchTaskType::ProductAmountInStorage && m_Task.m_ProductValue == EResourceType::None) ||
        (type == EResearchTaskType::CompletePlanets && m_Task.m_PlanetClimate == EPlanetClimate::None);
    const QString key = "@R_Task_" + EnumName(type) + (isAny ? "Any" : "");
    if (!Localization::Has(key)) {
        return MISSING_TEXT;
    }
    QString text = CountedText(key, m_Task.m_IntValue);
    Fill(text, "PP", [&] { return Database::GetProductName(m_Task.m_ProductValue); });
    Fill(text, "BB", [&] { return Database::GetBuildingName(m_Task.m_BuildingValue); });
    Fill(text, "CC", [&] { return Database::GetBuildingCategoryName(m_Task.m_BuildingCategory); });
    Fill(text, "CT", [&] { return EnumName(m_Task.m_PlanetClimate); });
    return text;
}

QString ResearchTaskData::GetTaskFileName() const {
    // A key without "@R" in it, an empty one included, falls back to the name of the reward's
    // kind.
    return m_TaskName_LocaKey.contains("@R") ? Localization::Get(m_TaskName_LocaKey) : GetTaskDisplayName();
}

bool ResearchTaskData::IsCumulative() const {
    using enum EResearchTaskType;
    return QList{ConstructionCumulative,
                 SpendCashOnBuildingCumulative,
                 BoostBuildingsCumulative,
                 ExploreRegionsCumulative,
                 EarnXP,
                 CompletePlanets,
                 CompleteSectors,
                 FullyCompleteSectors,
                 MineAsteroids,
                 UpgradeBuildingToLevel2Cumulative,
                 UpgradeBuildingToLevel3Cumulative}
        .contains(m_Task.m_TaskType);
}

void ResearchTaskData::ApplyRewards() const {
    // Nothing here remembers an earlier call: applying a modifier of 10 twice adds 20. A kind
    // without a row ends up in ApplyUnlock, which does nothing for it.
    if (const std::optional<RegistryEntry> entry = RegistryEntryOf(m_Reward)) {
        ApplyModifier(m_Reward, *entry);
    } else {
        ApplyUnlock(m_Reward);
    }
}
