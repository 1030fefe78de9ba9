/*
 * Shows the picture, description and neighbour bonus of a region with special terrain. Describe
 * gathers all texts and sprite names for the terrain of the current tile, and Open copies them to
 * the widgets. The percentages come from the modifier effects, so they follow the values in force
 * when the page opens.
 */
#include "planet_ui/pages/regions/BM_SpecialRegion.h"

#include "planet_ui/BottomMenu.h"
#include "platform/text/Localization.h"
#include "platform/text/NumberFormat.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "progression/skills/ModifierEffectManager.h"
#include "progression/skills/SkillSystem.h"

namespace {

struct TerrainFacts {
    QString name;
    QString description;
    QString image;
    QString bonus;
    QString bonusSprite;
};

// Adds no plus sign of its own. The lake text writes one before the value, so 5 reads "+5%"; the
// mountain text relies on the value's sign, so -10 reads "-10%".
QString EffectValue(const QString& effectID) {
    return NumberFormat::Format(ModifierEffectManager::instance->GetModifierEffectValueByID(effectID), "0") +
           '%';
}

TerrainFacts Describe(ETerrainType terrain) {
    using Skill = SkillSystem::ESkillID;
    const auto text = &Localization::Get;
    switch (terrain) {
        case ETerrainType::Lake:
            return {text("@G_Lake"),
                    text("@G_LakeDesc").replace("XX", SkillSystem::GetSkillName(Skill::LakeAdjacency)),
                    "region_lake", text("@PR_FoodProduction") + ": +" + EffectValue("LakeAdjacency"), "food"};
        case ETerrainType::Mountain:
            return {
                text("@G_Mountain"),
                text("@G_MountainDesc").replace("XX", SkillSystem::GetSkillName(Skill::MountainAdjacency)),
                "region_mountain", text("@PR_ResourceConsumption") + ": " + EffectValue("MountainAdjacency"),
                "icon_industrial"};
        // Every terrain other than lake and mountain is described as sea, without an effect.
        default: return {text("@G_Sea"), text("@G_SeaDesc"), "region_ocean", text("@M_NoEffect"), "none"};
    }
}

}  // namespace

void BM_SpecialRegion::Open() {
    BottomMenuPage::Open();
    const TerrainFacts facts = Describe(BottomMenu::m_CurrentTile->m_TerrainType);
    BottomMenu::SetHeader(facts.name);
    m_RegionImage->SetSpriteName(facts.image);
    m_RegionDescription->SetText(facts.description);
    m_BonusSprite->SetSpriteName(facts.bonusSprite);
    m_BonusDescription->SetText(facts.bonus);
}
