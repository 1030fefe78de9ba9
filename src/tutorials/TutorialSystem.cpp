/*
 * Runs the dialog tutorials one at a time. RunTutorial finds a match, TriggerTutorial opens its
 * pages, and closing them either starts the pointer or finishes the tutorial. While the pointer is
 * up, ReportEndCondition waits for the event that ends it; FinishTutorial then records the result
 * and may start a follow-up. m_CurrentTutorial is set during the whole run, m_CurrentHighlight
 * only during the pointer phase.
 */
#include "tutorials/TutorialSystem.h"

#include "foundation/GameManager.h"
#include "foundation/GameSettings.h"
#include "foundation/SaveGame.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/GameWorldScreen.h"
#include "platform/device/KeyValueStore.h"
#include "platform/text/Content.h"
#include "space/hud/SpaceMapScreen.h"
#include "space/map/SpaceMap.h"
#include "space/ship/ColonyShip.h"
#include "tutorials/HelpArrow.h"
#include "tutorials/TutorialLog.h"
#include "tutorials/TutorialWindow.h"
#include "tutorials/dialog/HighlightingHelper.h"

namespace {

using EUIUnlocks = SaveGame::UnlockData::EUIUnlocks;

constexpr float GAME_START_AFTER_JUMP = 4;

void UnlockAndShow(EUIUnlocks element) {
    SaveGame::saveGame->unlockData->UnlockUIElement(element);
    SaveGame::saveGame->unlockData->Save();
    // The unlock is already saved here. Without a space map screen the research button is simply
    // not switched on now.
    if (element == EUIUnlocks::ResearchTree && SpaceMapScreen::Instance) {
        SpaceMapScreen::Instance->m_ResearchUI->SetActive(true);
    } else if (element == EUIUnlocks::IAPButton) {
        GameWorldScreen::ShowIAPButton(true);
    } else if (element == EUIUnlocks::BackToSpace) {
        GameWorldScreen::ShowBackToSpaceButton(true);
    }
}

}  // namespace

void TutorialSystem::OnCreate() {
    instance = this;
    const bool isDemo = GameSettings::Instance && GameSettings::Instance->m_DemoMode;
    if (const QString path = isDemo ? m_DemoModeTutorialSet : m_TutorialSet; !path.isEmpty()) {
        UseSet(Content::Load<TutorialSet>(path));
    }
}

void TutorialSystem::OnQuit() {
    // Quitting while the pointer is up counts as completion, even without m_DisableAfterShowing.
    // Quitting while the pages are open does not. A highlight exists only along with a current
    // tutorial, so the pointer below is not null.
    if (m_CurrentHighlight) {
        MarkTutorialAsCompleted(*m_CurrentTutorial);
        KeyValueStore::Flush();
    }
}

void TutorialSystem::UseSet(TutorialSet set) {
    EndAllHighlighting();
    m_Set = std::move(set);
    m_Set.CheckForDuplicateIDs();
}

void TutorialSystem::RunTutorial(ETutorialTriggerType triggerType, const QString& additionalStringData,
                                 int additionalIntData, EBuildingType buildingType) {
    const TutorialData* tutorial =
        instance ? instance->m_Set.FindMatchingTutorial(
                       triggerType, {additionalStringData, additionalIntData, buildingType})
                 : nullptr;
    if (!tutorial) {
        return;
    }
    // A trigger that arrives during another tutorial is dropped, not queued. Follow-ups do not
    // pass this check, because FinishTutorial calls TriggerTutorial directly.
    if (instance->m_CurrentTutorial) {
        DIALOG_LOG.Info("Want to start tutorial, but found a different tutorial already running: " +
                        instance->m_CurrentTutorial->m_TutorialID);
    } else {
        instance->TriggerTutorial(*tutorial);
    }
}

void TutorialSystem::TriggerTutorial(const TutorialData& tutorial) {
    // A tutorial that is not shown still runs its course: it unlocks its interface element,
    // disables others and starts its follow-up. Otherwise skipping tutorials would hold back what
    // they unlock.
    const bool isShown = !GameManager::SkipTutorialsMode && TutorialWindow::Instance;
    if (isShown && tutorial.m_OverridesBottomMenu) {
        BottomMenu::Show(false);
    }
    DIALOG_LOG.Info((isShown ? "Starting Tutorial: " : "Skipping tutorial ") + tutorial.m_TutorialID);
    // Kept as a pointer, so the tutorial must outlive its run. It must be set before
    // OnZevaraDialogClosed, which dereferences it.
    m_CurrentTutorial = &tutorial;
    if (tutorial.m_UnlocksUI != EUIUnlocks::None) {
        UnlockAndShow(tutorial.m_UnlocksUI);
    }
    RemoveAllHighlighting();
    if (!isShown) {
        OnZevaraDialogClosed();
        return;
    }
    // EndAllHighlighting may finish the tutorial while its pages are still open.
    TutorialWindow::Instance->Init(tutorial, Guarded(this, [this, shown = &tutorial] {
                                       if (m_CurrentTutorial == shown) {
                                           OnZevaraDialogClosed();
                                       }
                                   }));
}

void TutorialSystem::OnZevaraDialogClosed() {
    const TutorialData& tutorial = *m_CurrentTutorial;
    for (const QString& id : tutorial.m_DisablesOtherTutorials) {
        if (const TutorialData* other = m_Set.FindByID(id)) {
            MarkTutorialAsCompleted(*other);
        }
    }
    // An end condition of None counts as having no pointer, so such a tutorial finishes as soon as
    // its pages close.
    const bool hasPointer = tutorial.m_TriggersHighlighting &&
                            tutorial.m_TriggeredHighlighting.m_EndCondition != EHighlightEndCondition::None;
    if (hasPointer && !GameManager::SkipTutorialsMode) {
        m_CurrentHighlight = &tutorial.m_TriggeredHighlighting;
        // A pause set during an earlier pointer or while the pages were open does not carry over.
        m_HighlightingPaused = false;
        UpdateHighlighting();
    } else {
        FinishTutorial();
    }
}

void TutorialSystem::FinishTutorial() {
    // Cleared first, so a second call returns early, and so the follow-up started below can set
    // its own pointer without losing it again.
    const TutorialData* tutorial = std::exchange(m_CurrentTutorial, nullptr);
    if (!tutorial) {
        return;
    }
    DIALOG_LOG.Info("Finishing tutorial: " + tutorial->m_TutorialID);
    if (tutorial->m_DisableAfterShowing) {
        MarkTutorialAsCompleted(*tutorial);
    }
    if (tutorial->OnTutorialDone.ColonyShip_JumpIn) {
        ColonyShip_JumpIn();
    }
    if (const TutorialData* next = m_Set.FindByID(tutorial->OnTutorialDone.RunTutorial)) {
        // When tutorials are skipped, a chain of follow-ups runs through nested calls, all before
        // the first trigger returns.
        TriggerTutorial(*next);
    }
}

void TutorialSystem::MarkTutorialAsCompleted(const TutorialData& tutorial) const {
    // With repetition allowed, only planet-side tutorials are recorded; the others can then be
    // triggered again.
    if (!m_Set.m_AllowTutorialsRepetition || tutorial.m_Trigger.IsPlanetSide()) {
        SaveGame::saveGame->tutorialData->CompletedTutorial(tutorial.m_TutorialID);
        SaveGame::saveGame->tutorialData->Save();
        GameManager::SavePreferencesSoon();
    }
}

void TutorialSystem::ColonyShip_JumpIn() {
    SaveGame& save = *SaveGame::saveGame;
    // Both flags are stored before the effect and the delay begin, so quitting during the jump
    // does not lose them. Without a ship only the effect is left out; the game start is still
    // scheduled.
    save.generalData->m_InitialShipJumpedIn = SaveGame::FromBool(true);
    save.generalData->Save();
    save.playerData->m_InitialTutorialPlayed = true;
    save.playerData->Save();
    KeyValueStore::Flush();
    if (ColonyShip* ship = SpaceMap::GetColonyShip()) {
        ship->StartIncomingJumpEffect();
    }
    instance->CallAfter(GAME_START_AFTER_JUMP, OnGame_Started);
}

// Leaves m_CurrentTutorial alone. TriggerTutorial relies on this, as it calls here after setting
// the new tutorial.
void TutorialSystem::RemoveAllHighlighting() {
    m_CurrentHighlight = nullptr;
    HelpArrow::Hide();
}

void TutorialSystem::EndAllHighlighting() {
    if (instance) {
        // The old pointer must go first: FinishTutorial may start a follow-up, whose own pointer
        // would otherwise be removed.
        instance->RemoveAllHighlighting();
        instance->FinishTutorial();
    }
}

void TutorialSystem::PauseHighlighting(bool pause) {
    if (instance) {
        instance->m_HighlightingPaused = pause;
        UpdateHighlighting();
    }
}

void TutorialSystem::UpdateHighlighting() {
    if (!instance || !instance->m_CurrentHighlight) {
        return;
    }
    if (instance->m_HighlightingPaused) {
        // Pausing hides the arrow but keeps m_CurrentHighlight, so the pointer can return. If the
        // helper finds no aim, the arrow keeps its last target.
        HelpArrow::Hide();
    } else if (const std::optional<PointerAim> aim = HighlightingHelper(*instance->m_CurrentHighlight)) {
        HelpArrow::Show(aim->target, aim->angle);
    }
}

void TutorialSystem::ReportEndCondition(EHighlightEndCondition condition, const TutorialDetails& details) {
    if (instance && instance->m_CurrentHighlight &&
        instance->m_CurrentHighlight->IsEndedBy(condition, details)) {
        DIALOG_LOG.Info("Highlight end condition triggered (" + EnumName(condition) +
                        "). Removing highlighting.");
        EndAllHighlighting();
    } else {
        // A report that does not end the pointer may still have changed what it should aim at, so
        // the aim is worked out again.
        UpdateHighlighting();
    }
}
