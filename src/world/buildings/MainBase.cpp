/*
 * Runs the planet boosts, which live in the planet's save record and not in the building, so the
 * static modifiers can be read without a base at hand. Starting, cancelling or running out changes
 * a slot and then has the world recalculate production. The modifiers are worked out afresh from
 * the number of slots holding each type, while bags of gold pay out on each tick.
 */
#include "world/buildings/MainBase.h"

#include <span>

#include "foundation/GameManager.h"
#include "online/GameAnalytics.h"
#include "platform/device/KeyValueStore.h"
#include "platform/scene/Maths.h"
#include "progression/skills/SkillSystem.h"
#include "world/GameWorld.h"
#include "world/PlanetSave.h"

namespace {

// Corresponds to a tick of two seconds.
constexpr float TICKS_PER_MINUTE = 30;

/// The slots of the planet record; none in space.
std::span<PlanetBoostSlot> Slots() {
    auto* record = PlanetSave::HighFrequency();
    if (!record) {
        return {};
    }
    // The span below covers exactly this many slots, so a record of another size is brought to it
    // first.
    if (record->m_PlanetBoostSlots.size() != MainBase::BOOSTSLOTCOUNT) {
        record->m_PlanetBoostSlots.resize(MainBase::BOOSTSLOTCOUNT);
    }
    return {record->m_PlanetBoostSlots.data(), MainBase::BOOSTSLOTCOUNT};
}

PlanetBoostSlot* FindSlot(int index) {
    const std::span<PlanetBoostSlot> all = Slots();
    // A negative index turns into a huge unsigned one and fails the same check. In space the span
    // is empty, so the answer is null.
    return static_cast<size_t>(index) < all.size() ? &all[index] : nullptr;
}

float CountSlots(EPlanetBoostType type) {
    return static_cast<float>(std::ranges::count(Slots(), type, &PlanetBoostSlot::m_BoostType));
}

}  // namespace

PlanetBoostSlot MainBase::GetBoostSlot(int index) {
    const PlanetBoostSlot* slot = FindSlot(index);
    return slot ? *slot : PlanetBoostSlot();
}

// None empties the slot and still succeeds, but is neither logged nor counted as a used boost.
bool MainBase::StartBoost(int slotIndex, EPlanetBoostType newBoost) {
    PlanetBoostSlot* slot = FindSlot(slotIndex);
    if (!slot) {
        return false;
    }
    *slot = {};
    if (newBoost != EPlanetBoostType::None) {
        *slot = {newBoost, GameManager::GetPlanetBoostDurationInSecs()};
        GameAnalytics::LogPlanetBoostStarted(EnumName(newBoost));
        ++PlanetSave::Player().m_PlanetBoostsUsed;
    }
    m_World.RecalculateAllProduction();
    // The record exists here, because FindSlot found a slot in it.
    PlanetSave::HighFrequency()->Save();
    KeyValueStore::Flush();
    return true;
}

void MainBase::CancelBoost(int slotIndex) {
    if (PlanetBoostSlot* slot = FindSlot(slotIndex)) {
        *slot = {};
        m_World.RecalculateAllProduction();
    }
}

void MainBase::UpdateTimers(float deltaTime) {
    for (PlanetBoostSlot& slot : Slots()) {
        // Empty slots are skipped before their time is touched. A boost with exactly 0 left lasts
        // until the next call.
        if (slot.m_BoostType != EPlanetBoostType::None && (slot.m_RemainingTime -= deltaTime) < 0) {
            slot = {};
            m_World.RecalculateAllProduction();
        }
    }
}

void MainBase::OnUpdateTick() {
    if (const float bags = CountSlots(EPlanetBoostType::BagOfGold); bags > 0) {
        // Two bags at 1000 a minute make about 66.67 a tick; the world's tally gets that figure,
        // the player 66.
        const float money = bags * GetBagOfGoldBoostMoneyPerTick();
        m_World.AddMoneyFromTickProduction(money);
        GameWorld::AddMoney(FloorToInt<quint32>(money));
    }
}

float MainBase::GetBagOfGoldPerMin() {
    return sBagOfGoldBoost + SkillSystem::GetSkillEffectValue(SkillSystem::ESkillID::MoreBoostCash);
}

float MainBase::GetBagOfGoldBoostMoneyPerTick() {
    return GetBagOfGoldPerMin() / TICKS_PER_MINUTE;
}

float MainBase::GetTotalHarvestingBoostModifier() {
    // Harvesting boosts add up: two give 1.6.
    return 1 + sHarvestingBoost * CountSlots(EPlanetBoostType::Harvesting);
}

float MainBase::GetTotalConstructionCostModifier() {
    // Reductions compound: two leave 0.7 * 0.7 = 0.49 of the cost, so stacking cannot bring it to
    // zero.
    return std::pow(1 - sConstructionBoost, CountSlots(EPlanetBoostType::Construction));
}

float MainBase::GetTotalExplorationCostAndTimeModifier() {
    return std::pow(1 - sExplorationBoost, CountSlots(EPlanetBoostType::Exploration));
}

void MainBase::ShowMissionCompletionLight(bool show) {
    m_MissionCompleteLight = show;
    UpdateView();
}
