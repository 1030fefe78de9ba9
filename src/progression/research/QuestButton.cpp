/*
 * Links one task's button to its visuals, the research screen and the screen reader. A click
 * selects the task on the screen; reader focus refreshes the spoken description and passes on a
 * click; reader activation selects the task and then acts on its state. The visuals receive the
 * task again whenever the button is enabled.
 */
#include "progression/research/QuestButton.h"

#include "accessibility/Ormlyn_BaseElement.h"
#include "platform/text/Localization.h"
#include "progression/ProgressionSupport.h"
#include "progression/research/ResearchManager.h"
#include "progression/research/ResearchTaskButtonViz.h"
#include "progression/research/ResearchTreeScreen.h"
#include "ui/behaviours/UICenterOnClick.h"

using namespace progression;

void QuestButton::OnCreate() {
    using Source = Ormlyn_BaseElement::EHighlightSource;
    Ormlyn_BaseElement& reader = ReaderOf(this);
    m_ButtonVisuals->m_Button_Access = &reader;
    reader.m_CallbackOnHighlight.Subscribe(this, [this](bool highlighted, Source source) {
        // Reading aloud needs just a fresh description. Other highlights count as focus, and
        // losing the highlight does nothing.
        if (highlighted && source == Source::Reading) {
            m_ButtonVisuals->UpdateAccessibleDescription();
        } else if (highlighted) {
            OnReaderFocus(source == Source::TouchExplore);
        }
    });
    reader.m_OnInteractionStart.Subscribe(this, &QuestButton::OnReaderActivation);
}

void QuestButton::OnEnable() {
    // Scrolling under a finger that explores the screen would move the buttons away from it.
    m_CenterOnClickHelper->m_IsEnabled = !IsScreenReaderOn();
    UpdateTaskDetails();
}

void QuestButton::ButtonClicked() {
    ResearchTreeScreen::TaskSelected(this);
}

void QuestButton::UpdateTaskDetails() {
    m_ButtonVisuals->SetResearchTaskData(m_ResearchTask);
}

QString QuestButton::GetResearchTaskID() const {
    return m_ResearchTask ? m_ResearchTask->m_TaskID : QString();
}

void QuestButton::OnReaderFocus(bool byTouch) {
    m_ButtonVisuals->UpdateAccessibleDescription();
    Object()->Send("OnClick");
    // A finger is already on its button, while focus that arrives another way may land on one that
    // is out of view.
    if (!byTouch) {
        m_CenterOnClickHelper->CenterNow(false);
    }
}

/// With the screen reader, activating a task does what its button in the details panel would.
void QuestButton::OnReaderActivation() {
    ResearchTreeScreen& screen = *ResearchTreeScreen::Instance;
    // The task must be selected first, because the screen's handlers below work on the selected
    // task.
    ButtonClicked();
    // A locked or claimed task has nothing to start, so the player hears the reason instead.
    switch (ResearchManager::GetTaskState(m_ResearchTask)) {
        using enum ResearchManager::ETaskState;
        case Locked: Announce(Localization::Get("@R_TaskLocked")); break;
        case ReadyToResearch: screen.OnStartSelectedResearchPressed(); break;
        case Running: screen.OnBoosterButtonPressed(); break;
        case ReadyToClaim: screen.ClaimReward(); break;
        case CompletedAndClaimed: Announce(Localization::Get("@A_AlreadyClaimed")); break;
        case None: break;
    }
}
