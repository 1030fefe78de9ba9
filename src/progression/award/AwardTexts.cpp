/*
 * Fills the award panel's texts before the animation starts, and gives the screen reader the final
 * outcome while the visible total and level are still to count up. Fill expects a run that has not
 * been advanced, because it takes the starting level from it. ShowTotal and ShowLevel then
 * overwrite the two counting labels as the bar moves.
 */
#include "progression/award/AwardTexts.h"

#include "accessibility/Ormlyn_BaseElement.h"
#include "foundation/GameManager.h"
#include "platform/text/Localization.h"
#include "platform/widgets/AnimatedText.h"
#include "progression/ProgressionSupport.h"

using namespace progression;

namespace {

QString ExperienceText(quint32 amount) {
    return Grouped(amount) + " " + Localization::Get("@G_XP");
}

QString SpokenLevel(const LevelRun& run) {
    // Only before the run advances does this comparison tell whether the award brings a new level.
    if (run.FinalLevel() > run.Level()) {
        return TextWith("@A_LevelUp", QString::number(run.FinalLevel()));
    }
    const GameManager::PlayerXPLevelInfo info = GameManager::GetPlayerLevelInfo();
    return LevelText(run.Level()) + ", " +
           TextWith("@A_XPToNextLevel", Grouped(info.m_NextLevelXPRequirement - info.m_XP));
}

}  // namespace

void AwardTexts::Fill(const GameWorld::SXPRewards& rewards, const LevelRun& run) {
    m_MissionAccomplishedText->SetKey("@MG_MissionAccomplished");
    FillStatistics(rewards);
    ShowTotal(rewards.totalXP);
    ShowLevel(run.Level());
    // The two labels count up later; the screen reader tells the outcome at once.
    ReaderOf(m_XPGain).SetCustomText(m_XPGain->Text());
    ReaderOf(m_PlayerLevel).SetCustomText(SpokenLevel(run));
}

void AwardTexts::FillStatistics(const GameWorld::SXPRewards& rewards) const {
    QStringList headers;
    QStringList values;
    QStringList spoken;
    const auto addLine = [&](const char* key, const QString& sign, quint32 amount) {
        headers << Localization::Get(key) + ":";
        values << sign + ExperienceText(amount);
        // The spoken line joins header and amount, which the screen shows in two columns, and
        // leaves out the sign.
        spoken << headers.last() + " " + ExperienceText(amount);
    };
    addLine("@MG_MissionGoals", "", rewards.baseXP);
    addLine("@PR_Product_Population", "+", rewards.colonistsXP);
    addLine("@MG_ExploredRegions", "+", rewards.explorationXP);
    addLine("@G_Buildings", "+", rewards.buildingXP);
    if (rewards.bonusXP != 0) {
        // An empty row in both columns sets the bonus apart and keeps headers level with their
        // values; the spoken text needs none.
        headers << "";
        values << "";
        addLine("@MG_BonusXP", "", rewards.bonusXP);
    }
    m_StatsHeader->SetText(headers.join('\n'));
    m_StatsValues->SetText(values.join('\n'));
    // The header label's element speaks for both columns.
    ReaderOf(m_StatsHeader).SetCustomText(spoken.join('\n'));
}

void AwardTexts::ShowTotal(quint32 experience) const {
    m_XPGain->SetText(ExperienceText(experience));
}

void AwardTexts::ShowLevel(int level) const {
    m_PlayerLevel->SetText(LevelText(level));
}

void AwardTexts::AnnounceNewBuilding() const {
    // AnnounceRewards plays on this same label, so a sequence uses one or the other.
    m_NewBuildingUnlock->Play(Localization::Get("@MG_Reward_NewBuildingDesc"));
}

void AwardTexts::AnnounceRewards() const {
    m_NewBuildingUnlock->Play(Localization::Get("@MG_MissionRewards") + ":");
}
