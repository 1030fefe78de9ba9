/*
 * Chooses which neighbours of a region get a sticker. ShowStickers switches off the old stickers,
 * which also frees them for use, then looks up the effect that comes in from each direct neighbour
 * and keeps those with the wanted sign that ActsOn accepts. GetStickerFromPool finds an inactive
 * sticker or makes one, and the sticker's Init makes it active, so one sticker is not given to two
 * neighbours.
 */
#include "planet_ui/popups/RegionInfoDisplay.h"

#include "planet_ui/popups/RegionSticker.h"
#include "platform/scene/Scene.h"
#include "progression/skills/ModifierEffectData.h"
#include "progression/skills/ModifierEffectManager.h"
#include "world/GameWorld.h"

bool RegionInfoDisplay::ActsOn(const ModifierEffectData& effect, EBuildingType building) {
    const ModifierEffectData::SEffect& kind = effect.m_Effect;
    // A factory's change in resource consumption counts for a robotics center too; other effects
    // meant for factories do not.
    const bool savesFactoryIngredients =
        kind.m_BuildingType == EBuildingType::Factory &&
        kind.m_ModifierEffect == EModifierBoostEffect::BuildingResourceConsumption;
    return kind.m_BuildingType == building ||
           (savesFactoryIngredients && building == EBuildingType::RoboticsCenter);
}

void RegionInfoDisplay::ShowStickers(LandscapeTile* tile, bool bPositiveEffects) {
    if (!Instance) {
        return;
    }
    for (const RegionSticker* sticker : Instance->m_Stickers) {
        sticker->Object()->SetActive(false);
    }
    if (!tile) {
        return;
    }
    for (const LandscapeTile* neighbour : GameWorld::Instance->GetDirectNeighbors(tile->xPos, tile->yPos)) {
        const auto info = tile->GetIncomingEffectFromNeighbour(neighbour->m_TileIndex);
        // No entry or an empty ID means that there is no effect to look up for this neighbour.
        if (!info || info->m_ModifierEffectID.isEmpty()) {
            continue;
        }
        const ModifierEffectData& effect =
            ModifierEffectManager::instance->GetModifierEffectByID(info->m_ModifierEffectID);
        // One call shows either the bonuses or the other effects, never both together.
        if (effect.m_IsBonus == bPositiveEffects && ActsOn(effect, tile->GetBuildingType())) {
            Instance->GetStickerFromPool()->Init(*neighbour, *info);
        }
    }
}

RegionSticker* RegionInfoDisplay::GetStickerFromPool() {
    const auto free = std::ranges::find_if(
        m_Stickers, [](const RegionSticker* sticker) { return !sticker->Object()->IsActiveSelf(); });
    return free != m_Stickers.end() ? *free
                                    : m_Stickers.emplace_back(Scene::Instantiate<RegionSticker>(
                                          "UIElements/RegionSticker", Object()));
}
