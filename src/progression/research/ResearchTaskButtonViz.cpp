/*
 * Fills a research card from the state that ResearchManager reports, and puts together the
 * sentence that the screen reader speaks for it. SetResearchTaskData stores the task and redraws
 * the whole card; ShowTimeRemaining then renews only the bar, the time text and, at the end, the
 * state sprite. The card holds a bare pointer to the task, so it depends on the manager keeping
 * its tasks in place. SpokenDescription is handed the task and the state, so it works without a
 * card.
 */
#include "progression/research/ResearchTaskButtonViz.h"

#include <map>

#include "accessibility/Ormlyn_BaseElement.h"
#include "foundation/Database.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Sprite.h"
#include "progression/ProgressionSupport.h"
#include "progression/research/ResearchTreeConnectionManager.h"
#include "progression/research/ResearchTreeScreen.h"

using namespace progression;

namespace {

using State = ResearchManager::ETaskState;
using RewardType = ResearchTaskData::EResearchRewardType;

struct StateLooks {
    const char* sprite;
    const char* spokenKey;
    const char* hintKey;
};

// Read with at(), which throws for a state without a row, and None has no row. A null spokenKey
// means that the state is not spoken as a fact of its own: a running task is announced in front of
// its name instead.
const std::map<State, StateLooks> LOOKS = {
    {State::Locked, {"locked_task", "@R_TaskLocked", ""}},
    {State::ReadyToResearch, {"researchtask_active", "@A_CanBeResearched", "@A_ActivateToResearch"}},
    {State::Running, {"researchtask_active", nullptr, "@A_ActivateToBoostResearch"}},
    {State::ReadyToClaim, {"trophy", "@R_ReadyToClaim", "@A_ActivateToClaim"}},
    {State::CompletedAndClaimed, {"trophy", "@G_Completed", ""}},
};

QString DurationText(int seconds) {
    return ResearchTreeScreen::FormatResearchTimerAsString(seconds, true, true);
}

/// A card is narrow. Breaking after the first word keeps the numeral from ending up on a line of its own.
QString CardTitle(const ResearchTaskData& task) {
    QString name = task.GetTaskDisplayName();
    // Two spaces mean three words, so "Storage Capacity II" keeps "Capacity II" together on the
    // second line. Names of any other length stay as they are.
    return name.count(' ') == 2 ? name.replace(name.indexOf(' '), 1, '\n') : name;
}

/// These rewards concern no single building, or their name would give it away twice.
bool IsSpokenWithBuilding(const ResearchTaskData::SResearchReward& reward) {
    using enum RewardType;
    const QList unnamed = {UnlockBuilding,     ConstructionSpeedCategory, ConstructionCostCategory,
                           ColonistGrowthRate, ColonistFoodConsumption,   CommercialCashOutput};
    // The last test goes by the numbers of the enum: from ExplorationSpeed (140) on, no building
    // is spoken, whatever the reward holds. The number given to a new kind therefore matters here.
    return reward.m_Building != EBuildingType::None && !unnamed.contains(reward.m_RewardType) &&
           reward.m_RewardType < ExplorationSpeed;
}

/// Speech engines spell Roman numerals out letter by letter.
QString WithSpokenNumeral(const QString& name) {
    const QStringList numerals = {"I", "II", "III", "IV", "V", "VI"};
    const qsizetype lastWord = name.lastIndexOf(' ') + 1;
    // For "Storage II" the last word starts at 8 and "II" is found at 1, so number is 2 and the
    // result "Storage 2". An unknown word is found at -1, which makes number 0 and leaves the name
    // alone. A name of one word has lastWord 0 and is kept too.
    const qsizetype number = numerals.indexOf(name.mid(lastWord)) + 1;
    return lastWord > 0 && number > 0 ? name.left(lastWord) + QString::number(number) : name;
}

}  // namespace

void ResearchTaskButtonViz::SetResearchTaskData(const ResearchTaskData* taskData) {
    m_ResearchTask = taskData;
    InitUIElements();
}

void ResearchTaskButtonViz::InitUIElements() {
    if (!m_ResearchTask) {
        return;
    }
    const State state = ResearchManager::GetTaskState(m_ResearchTask);
    const bool isUnderWay = state == State::Running || state == State::ReadyToClaim;
    SetLocked(state == State::Locked);
    SetBegun(isUnderWay || state == State::CompletedAndClaimed);
    m_TaskHeaderLabel->SetText(CardTitle(*m_ResearchTask));
    m_TaskTexture->SetSpriteName(m_ResearchTask->m_MainSpriteName);
    m_ModifierSprite->SetSpriteName(m_ResearchTask->m_ModifierSpriteName);
    m_TaskStateSprite->SetSpriteName(LOOKS.at(state).sprite);
    m_ProgressBar->SetActive(isUnderWay);
    m_ActiveGlow->SetActive(state == State::Running && m_UseGlowWhenActive);

    if (state == State::Locked) {
        m_CompletionLabel->SetText(UpperText("@R_TaskLocked"));
    } else if (state == State::CompletedAndClaimed) {
        m_CompletionLabel->SetText(UpperText("@G_Completed"));
    } else {
        // A task that can be claimed comes through here as well: its progress has reached the
        // duration, which makes ShowTimeRemaining show the claim text. One that has not begun
        // shows its full duration.
        ShowTimeRemaining(isUnderWay ? ResearchManager::GetActiveTaskProgress() : 0);
    }
    UpdateAccessibleDescription();
}

void ResearchTaskButtonViz::ShowTimeRemaining(int progressInSeconds) {
    if (!m_ResearchTask) {
        return;
    }
    const int duration = m_ResearchTask->GetTaskDurationInSec();
    const int remaining = duration - progressInSeconds;
    // Both sides are cast because whole numbers would give 0 until the very end. With 3600 of
    // 14400 seconds done the bar stands at 0.25 and the label shows 10800 seconds.
    m_ProgressBar->SetValue(static_cast<float>(progressInSeconds) / static_cast<float>(duration));
    m_CompletionLabel->SetText(remaining > 0 ? DurationText(remaining) : Localization::Get("@G_Claim"));
    // The countdown can run out without InitUIElements being called again, so the sprite has to
    // change here too.
    if (remaining <= 0) {
        m_TaskStateSprite->SetSpriteName(LOOKS.at(State::ReadyToClaim).sprite);
    }
}

void ResearchTaskButtonViz::UpdateAccessibleDescription() {
    if (!m_Button_Access || !m_ResearchTask) {
        return;
    }
    const State state = ResearchManager::GetTaskState(m_ResearchTask);
    const QString hintKey = LOOKS.at(state).hintKey;
    m_Button_Access->SetCustomText(SpokenDescription(*m_ResearchTask, state));
    m_Button_Access->SetCustomHintText(hintKey, !hintKey.isEmpty());
}

QString ResearchTaskButtonViz::SpokenDescription(const ResearchTaskData& task, State state) {
    QString name = WithSpokenNumeral(task.GetTaskDisplayName());
    if (IsSpokenWithBuilding(task.m_Reward)) {
        name.prepend(Database::GetBuildingName(task.m_Reward.m_Building) + " ");
    }
    // Prepended after the building, so that the announcement comes first of all.
    if (state == State::Running) {
        name.prepend(Localization::Get("@A_ActiveResearchProject") + ": ");
    }

    QStringList facts = {name};
    if (const char* stateKey = LOOKS.at(state).spokenKey) {
        facts << Localization::Get(stateKey);
    }
    if (state == State::ReadyToResearch) {
        facts << DurationText(task.GetTaskDurationInSec());
    } else if (state == State::Running) {
        facts << DurationText(task.GetTaskDurationInSec() - ResearchManager::GetActiveTaskProgress());
    }
    facts << task.GetRewardDescription();
    // Where a locked task stands in the tree: what opens it.
    if (const auto* tree = ResearchTreeConnectionManager::m_Instance.data(); tree && state == State::Locked) {
        QStringList after;
        for (const QString& id : tree->GetResearchTasksConnecting_TO_ThisTask(task.m_TaskID)) {
            // An id without a task is passed over without an error message. If none is left, the
            // whole "opens after" part is dropped.
            if (const ResearchTaskData* before =
                    ResearchManager::instance->GetResearchTaskDataForID(id, false)) {
                after << WithSpokenNumeral(before->GetTaskDisplayName());
            }
        }
        if (!after.isEmpty()) {
            facts << Localization::Get("@A_OpensAfter").replace("XX", after.join(", "));
        }
    }
    return facts.join(", ");
}
