/*
 * Works out what a modifier effect is worth and puts it into words. The authored base first gains
 * flat percentage points from the atmospheric processor and a skill, and the sum is then
 * multiplied by a scale from BoostManagement. Both descriptions insert that total into a localized
 * text through Describe, so they show the value that the simulation applies.
 */
#include "progression/skills/ModifierEffectData.h"

#include "foundation/Database.h"
#include "platform/text/Localization.h"
#include "platform/text/Log.h"
#include "platform/text/NumberFormat.h"
#include "world/GameWorld.h"

namespace {

constexpr Log LOG("Modifier Effects");

/// The names are looked up only for a text that asks for them: most effects have no product or category to
/// name.
template <class ProductName>
QString Describe(const ModifierEffectData& effect, const QString& key, ProductName productName) {
    // Checked first, so that a missing text shows up as a plain marker in the interface.
    if (!Localization::Has(key)) {
        return "<Localization key not found>";
    }
    QString text =
        Localization::Get(key).replace("XX", NumberFormat::Format(effect.GetTotalEffectValue(), "N0"));
    if (text.contains("PP")) {
        text.replace("PP", productName());
    }
    if (text.contains("BB")) {
        text.replace("BB", Database::GetBuildingName(effect.m_Effect.m_BuildingType));
    }
    // m_IntValue has no fixed meaning: here it is a building category, while the adjacency
    // description reads it as a product for "PP".
    if (text.contains("CC")) {
        text.replace("CC", Database::GetBuildingCategoryName(
                               static_cast<EBuildingCategory>(effect.m_Effect.m_IntValue)));
    }
    return text;
}

}  // namespace

float ModifierEffectData::GetEffectValue(bool debug) const {
    float value = m_Effect.m_EffectValue;
    // The flat bonus goes only to effects that are both a bonus and tied to the climate, and only
    // while a world exists.
    if (m_IsBonus && m_IsClimateEffect && GameWorld::Instance) {
        value += static_cast<float>(GameWorld::Instance->GetAtmosphericProcessorFlatBonus());
    }
    if (m_Effect.m_SkillDependency != SkillSystem::ESkillID::None) {
        // Turns the skill's factor into percentage points: 1.1 adds 10, and a factor of 1 adds
        // nothing.
        value += SkillSystem::GetSkillEffectValue(m_Effect.m_SkillDependency) * 100 - 100;
    }
    if (debug) {
        LOG.Info(QString("Effect %1 (%2, skill %3): EffectValue %4")
                     .arg(m_ModifierEffectID, EnumName(m_Effect.m_ModifierEffect),
                          EnumName(m_Effect.m_SkillDependency))
                     .arg(value));
    }
    return value;
}

float ModifierEffectData::GetEffectValueScale() const {
    return BoostManagement::GetPercentageModifier(m_EffectModifier.m_ModifierType,
                                                  m_EffectModifier.m_IntValue);
}

float ModifierEffectData::GetTotalEffectValue(bool debug) const {
    // The scale also multiplies the added points: a base of 20 with 10 from a skill and a scale of
    // 1.5 gives 45.
    return GetEffectValue(debug) * GetEffectValueScale();
}

QString ModifierEffectData::GetModifierEffectDescription() const {
    return Describe(*this, "@M_Desc_" + EnumName(m_Effect.m_ModifierEffect), [this] {
        // Names the first product of the building type. An empty list yields the default value
        // instead of failing.
        return EnumName(Database::GetProductsForBuildingType(m_Effect.m_BuildingType).value(0));
    });
}

QString ModifierEffectData::GetAdjacencyModifierTypeDescription() const {
    // Farm output has a text key of its own, told apart by the "_Farm" suffix.
    const bool isFarmOutput =
        m_Effect.m_ModifierEffect == EModifierBoostEffect::BuildingProductionEfficiency &&
        m_Effect.m_BuildingType == EBuildingType::Farm;
    return Describe(
        *this, "@M_ShortDesc_" + EnumName(m_Effect.m_ModifierEffect) + (isFarmOutput ? "_Farm" : ""),
        [this] { return Database::GetProductName(static_cast<EResourceType>(m_Effect.m_IntValue)); });
}
