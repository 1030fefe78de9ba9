/*
 * Fills a sticker with the value, description and icon of one effect and hangs it over the
 * neighbour that causes it. The effect's data is looked up by the ID in the modifier information.
 */
#include "planet_ui/popups/RegionSticker.h"

#include "planet_ui/MenuText.h"
#include "planet_ui/RegionAnchors.h"
#include "platform/render/UIFollowTarget.h"
#include "platform/scene/Maths.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Tween.h"
#include "progression/skills/ModifierEffectData.h"
#include "progression/skills/ModifierEffectManager.h"
#include "ui/SpriteManager.h"
#include "world/regions/LandscapeTile.h"

namespace {

constexpr float HEIGHT_ABOVE_REGION = 5;

}  // namespace

void RegionSticker::Init(const LandscapeTile& tile, const LandscapeTile::SModifierEffectInfo& modifierInfo) {
    const ModifierEffectData& effect =
        ModifierEffectManager::instance->GetModifierEffectByID(modifierInfo.m_ModifierEffectID);
    // Pollution is stored as an amount, and told as what it costs.
    const bool isPollution = effect.m_Effect.m_ModifierEffect == EModifierBoostEffect::BuildingPollution;
    // A stored pollution of 10 becomes -10 here and is shown as -10%; for other effects 10 stays
    // 10.
    const int percent = RoundToInt(effect.GetTotalEffectValue()) * (isPollution ? -1 : 1);

    // The format has parts for positive, negative and zero: 12 gives +12%, -12 gives -12%, and 0
    // gives 0% without a sign.
    m_EffectValueLabel->SetText(NumberFormat::Format(percent, "+#;-#;0") + '%');
    // The colour follows the bonus flag and not the sign, since a negative number can be good
    // news.
    m_EffectValueLabel->SetColor(effect.m_IsBonus ? Tint::Better : Tint::Worse);
    m_DescriptionLabel->SetText(effect.GetAdjacencyModifierTypeDescription());
    m_Icon->SetSpriteName(
        SpriteManager::GetSpriteName(modifierInfo, tile.GetBuildingType(), tile.m_TerrainType));

    // This also marks the sticker as taken, because the pool looks for inactive ones.
    Object()->SetActive(true);
    RegionAnchors::Follow(*m_FollowTarget, tile, HEIGHT_ABOVE_REGION);
    m_TweenScale->Restart();
}
