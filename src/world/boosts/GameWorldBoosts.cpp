/*
 * Keeps at most one timed boost per building type, in the slot of m_BuildingBoosts that the type
 * indexes. Adding, cancelling, expiry and loading all go through SetBuildingBoost, which has the
 * affected buildings work out their output anew. The countdown writes straight into the slots, and
 * SaveBoosts copies them into the planet record, storing it on request.
 */
#include "online/GameAnalytics.h"
#include "planet_ui/GameWorldScreen.h"
#include "world/GameWorld.h"
#include "world/PlanetSave.h"

void GameWorld::AddBuildingBoost(EBuildingType buildingType, EBoostType boostType) {
    GameAnalytics::LogEvent(GameAnalytics::GameAnalyticsEvent::BuildingBoosted,
                            {"BuildingType", EnumName(buildingType), "BoostType", EnumName(boostType)});
    SetBuildingBoost(buildingType, Boost::CreateBoost(boostType));
    SaveBoosts(true);
}

void GameWorld::CancelBoost(EBuildingType buildingType) {
    if (GetBuildingBoost(buildingType)) {
        SetBuildingBoost(buildingType, std::nullopt);
        SaveBoosts(true);
    }
}

const Boost* GameWorld::GetBuildingBoost(EBuildingType buildingType) const {
    const auto index = static_cast<size_t>(buildingType);
    // Null stands for an empty slot as well as for a type beyond the array. The pointer leads into
    // the slot itself, so don't keep it across a change of that boost.
    return index < m_BuildingBoosts.size() && m_BuildingBoosts[index] ? &*m_BuildingBoosts[index] : nullptr;
}

void GameWorld::SetBuildingBoost(EBuildingType buildingType, const std::optional<Boost>& boost) {
    const auto index = static_cast<size_t>(buildingType);
    if (index >= m_BuildingBoosts.size()) {
        WORLD_LOG.Warning("There is no building type " + EnumName(buildingType) + " to boost.");
        return;
    }
    // The old boost counts as much as the new one: when a production boost ends, the new value is
    // empty, yet the buildings must still drop the bonus.
    const std::optional<Boost> previous = std::exchange(m_BuildingBoosts[index], boost);
    if ((previous && previous->AffectsProductionData()) || (boost && boost->AffectsProductionData())) {
        for (Building* building : GetBuildingsOfType(buildingType)) {
            building->ReCalculateTickProductionData();
        }
    }
}

void GameWorld::UpdateActiveBuildingBoosts(float deltaTime) {
    for (int type = 0; type < std::ssize(m_BuildingBoosts); ++type) {
        std::optional<Boost>& boost = m_BuildingBoosts[type];
        // Time is taken off within the condition: with 0.5 left, a deltaTime of 1 gives -0.5 and
        // the boost ends in this call.
        if (boost && (boost->m_RemainingTime -= deltaTime) <= 0) {
            CancelBoost(static_cast<EBuildingType>(type));
            // The production falls at once, so the player hears of it then.
            if (!m_NeedToCatchup) {
                GameWorldScreen::ShowBuildingBoostEnded(static_cast<EBuildingType>(type));
            }
        }
    }
}

void GameWorld::SaveBoosts(bool saveToFile) {
    auto* record = PlanetSave::LowFrequency();
    if (!record) {
        return;
    }
    for (int index = 0; index < std::ssize(m_BuildingBoosts); ++index) {
        const auto type = static_cast<EBuildingType>(index);
        record->SetBoostData(type, GetBuildingBoost(type));
    }
    if (saveToFile) {
        record->Save();
    }
}

void GameWorld::LoadBoosts() {
    for (int index = 0; index < std::ssize(m_BuildingBoosts); ++index) {
        const auto type = static_cast<EBuildingType>(index);
        const auto saved = PlanetSave::LowFrequency()->GetBoostData(type);
        SetBuildingBoost(type, saved ? std::optional(*saved) : std::nullopt);
    }
}
