/*
 * Shows the three paragon skills and puts a skill point into one of them on request. PARAGONS
 * fixes the order: one index picks the skill, its button and both labels, so the scene lists and
 * the argument of UpgradeParagon must follow it. UpgradeParagon ends with UpdateContent, which
 * reads the level, the effect and the remaining points back from the game state.
 */
#include "progression/profile/ParagonPage.h"

#include "accessibility/Ormlyn_BaseElement.h"
#include "foundation/GameManager.h"
#include "platform/audio/Audio.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Placement.h"
#include "platform/widgets/Tween.h"
#include "progression/ProgressionSupport.h"
#include "progression/SparkBurst.h"
#include "progression/profile/SkillTreePage.h"

using namespace progression;

namespace {

struct Paragon {
    SkillSystem::ESkillID skill;
    const char* spokenKey;
};

constexpr std::array<Paragon, 3> PARAGONS = {{
    {SkillSystem::ESkillID::ParagonResidential, "@A_ParagonFoodConsumption"},
    {SkillSystem::ESkillID::ParagonCommercial, "@A_ParagonTaxIncome"},
    {SkillSystem::ESkillID::ParagonIndustrial, "@A_ParagonMiningProductionConsumption"},
}};

}  // namespace

bool ParagonPage::IsUnlocked() {
    // The limit itself is enough: 69 spent points keep the page locked, 70 open it.
    return GameManager::GetSpentSkillPoints() >= POINTS_TO_UNLOCK;
}

void ParagonPage::UpdateContent() const {
    m_ParagonSkillPointLabel->SetText(SkillTreePage::UnspentPointsText());
    for (size_t index = 0; index < PARAGONS.size(); ++index) {
        const auto [skill, spokenKey] = PARAGONS[index];
        const float effect = SkillSystem::GetSkillEffectValue(skill);
        // The effect is a factor, and its distance from 1 is what the player sees: 1.15 and 0.85
        // both give 15.0%.
        const QString percent = NumberFormat::Format(std::abs(effect - 1) * 100, "N1") + "%";
        m_LevelLabels[index]->SetText(Grouped(SkillSystem::GetSkillLevel(skill)));
        m_ValueLabels[index]->SetText(percent);

        Ormlyn_BaseElement& reader = ReaderOf(m_Buttons[index]);
        reader.SetCustomText(TextWith(spokenKey, NumberFormat::Format(effect, "#")).replace("YY", percent));
        reader.SetCustomHintText("@A_SelectToLevelUpSkill", true);
    }
}

void ParagonPage::UpgradeParagon(int index) {
    if (GameManager::GetAvailableSkillPoints() <= 0) {
        m_NoSkillpointsTween->Restart();
        Audio::Play("error_01");
        Announce(Localization::Get("@A_NotEnoughSkillpoints"));
        return;
    }
    // at() throws for an index outside the three skills, and does so before a point is spent.
    SkillSystem::UpgradeSkill(PARAGONS.at(index).skill);
    GameManager::SpendSkillPoints(1);
    Placement::Fill(m_ParagonUpgradeFX, m_Buttons[index]);
    m_ParagonUpgradeFX->Play();
    Audio::Play("boost_activated");
    Announce(Localization::Get("@A_SkillLeveledUp"));
    UpdateContent();
}
