/*
 * Answers questions about artifact effects from one table that ties each effect to its text keys.
 * The random pick draws from the same table, so a picked effect has a name and a description.
 * Whether an effect is active is read from the current planet's save record, and the price depends
 * on a skill.
 */
#include "world/boosts/ArtifactEffects.h"

#include "platform/scene/Maths.h"
#include "platform/scene/Random.h"
#include "platform/text/Localization.h"
#include "progression/skills/SkillSystem.h"
#include "world/PlanetSave.h"

namespace {

constexpr int BASE_ACTIVATION_PRICE = 10;

struct Artifact {
    EArtifactEffect effect;
    const char* nameKey;
    const char* descriptionKey;
};

constexpr std::array<Artifact, 3> ARTIFACTS{{
    {EArtifactEffect::HalfFoodConsumption, "@G_ArtifactOfSatiation", "@G_ArtifactHalfFoodConsumption"},
    {EArtifactEffect::InstantBuildAndExplore, "@G_ArtifactOfColonization",
     "@G_ArtifactInstantBuildAndExplore"},
    {EArtifactEffect::ArtifactOfTime, "@G_ArtifactOfTime", "@G_ArtifactArtifactOfTime"},
}};

const Artifact* FindArtifact(EArtifactEffect effect) {
    const auto found = std::ranges::find(ARTIFACTS, effect, &Artifact::effect);
    // Points into the constant table, so the result stays valid for the whole run; null means the
    // effect has no entry, and the text methods then use fixed fallbacks.
    return found != ARTIFACTS.end() ? &*found : nullptr;
}

}  // namespace

EArtifactEffect ArtifactEffects::GetRandomArtifactEffect() {
    // Valid indexes are 0 to 2, so this relies on Range leaving out its upper bound.
    return ARTIFACTS[Random::Range(0, static_cast<int>(ARTIFACTS.size()))].effect;
}

QString ArtifactEffects::GetArtifactEffectName(EArtifactEffect effect) {
    const Artifact* artifact = FindArtifact(effect);
    return artifact ? Localization::Get(artifact->nameKey) : "Artifact";
}

QString ArtifactEffects::GetArtifactEffectDescription(EArtifactEffect effect) {
    const Artifact* artifact = FindArtifact(effect);
    if (!artifact) {
        WORLD_LOG.Warning("No artifact effect set!");
        return "This artifact has no effect.";
    }
    return Localization::Get(artifact->descriptionKey) + "\n\n" + Localization::Get("@G_ArtifactEffectDesc");
}

int ArtifactEffects::GetArtifactActivationPrice() {
    // The skill's value is taken off as whole cells: a value of 3 makes the price 10 - 3 = 7.
    return BASE_ACTIVATION_PRICE -
           RoundToInt(SkillSystem::GetSkillEffectValue(SkillSystem::ESkillID::ExploreArtifacts));
}

bool ArtifactEffects::IsActive(EArtifactEffect effect) {
    const auto* planet = PlanetSave::UltraLowFrequency();
    // With no planet record, as in space, no effect is active.
    return planet && planet->m_ArtifactActive && planet->m_ArtifactEffect == effect;
}
