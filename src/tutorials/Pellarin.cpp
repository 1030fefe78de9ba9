/*
 * Connects the game with the timeline players, one for each collection that is set. Gameplay
 * events go to all players, and what steps ask for goes back to listeners, the page window, the
 * task line and the highlight arrow. m_IsInitialized is the gate: until StartOrResumeTutorials
 * raises it, events, forced tutorials and saves are ignored. ResetAll lowers it again and rebuilds
 * the players, so a new start must follow.
 */
#include "tutorials/Pellarin.h"

#include <QRegularExpression>

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "foundation/GameManager.h"
#include "foundation/GameSettings.h"
#include "foundation/SaveGame.h"
#include "foundation/save/SaveGameData.h"
#include "platform/device/KeyValueStore.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Survivor.h"
#include "platform/text/Localization.h"
#include "tutorials/TutorialDialogPage.h"
#include "tutorials/TutorialLog.h"
#include "tutorials/TutorialTicker.h"
#include "tutorials/TutorialWindow.h"
#include "tutorials/highlight/TutorialHighlightArrow.h"
#include "tutorials/highlight/TutorialUIBlocker.h"
#include "tutorials/timeline/TutorialTimelinePlayer.h"

namespace {

// Loading, saving and the damage report share this key. With another prefix, copies stored earlier
// would no longer be found.
QString ProgressKey(const QString& uniqueID) {
    return "Pellarin_TutorialProgress_" + uniqueID;
}

}  // namespace

void Pellarin::OnCreate() {
    BecomeSurvivingInstance(this);
}

void Pellarin::OnStart() {
    // Starting builds no players. A collection handed over after this point is only stored, and
    // gets its player at the next ResetAll.
    if (m_AutoStartOnAppStart) {
        StartOrResumeTutorials();
    }
}

// Returns a copy of the list, so rebuilding the member list does not invalidate the iterators of a
// running loop. Without an instance the list is empty and loops over it do nothing.
std::vector<QPointer<TutorialTimelinePlayer>> Pellarin::Players() {
    return Instance ? Instance->m_TutorialPlayers : std::vector<QPointer<TutorialTimelinePlayer>>();
}

void Pellarin::InitTutorialSystem() {
    // The member list is emptied before the first player stops, so a call to Players() made
    // meanwhile finds none of those about to be destroyed.
    for (TutorialTimelinePlayer* player : std::exchange(m_TutorialPlayers, {})) {
        player->StopCurrentTutorial();
        player->SetEnabled(false);
        player->Object()->Destroy();
    }
    TIMELINE_LOG.Info(QString("Initializing %1 tutorial player(s).").arg(m_TutorialCollections.size()));
    for (const auto& collection : m_TutorialCollections) {
        // Empty slots get no player, so the two lists can differ in their indices: collections at
        // 0 and 2 become players 0 and 1.
        if (collection) {
            m_TutorialPlayers.emplace_back(
                Scene::Create("Tutorial Player", Object())->AddComponent<TutorialTimelinePlayer>(collection));
        }
    }
}

void Pellarin::ReplaceTutorialCollection(int index, std::shared_ptr<TutorialsCollection> collection) {
    if (!Instance) {
        return;
    }
    auto& collections = Instance->m_TutorialCollections;
    // The list grows when needed and never shrinks. Index 2 on a list of one gives three slots,
    // and slot 1 stays empty until it is set.
    collections.resize(std::max<size_t>(collections.size(), index + 1));
    collections[index] = std::move(collection);
    if (Instance->m_IsInitialized) {
        TIMELINE_LOG.Error(
            "Tutorial System is already initialized. Replacing a collection will not replace the already "
            "existing and running timeline player");
    } else {
        Instance->InitTutorialSystem();
    }
}

void Pellarin::ResetAll() {
    if (Instance) {
        EndHighlighting();
        RemoveBoxTask();
        // Lowered before the players are rebuilt: a save attempted by a player while it stops is
        // then refused, and the stored progress survives.
        Instance->m_IsInitialized = false;
        Instance->InitTutorialSystem();
    }
}

void Pellarin::StartOrResumeTutorials() {
    // The flag goes up before the players resume, so that events and saves they cause while
    // resuming already pass the gate. A second call finds it raised and does nothing.
    if (Instance && !std::exchange(Instance->m_IsInitialized, true)) {
        TIMELINE_LOG.Info("Starting/Resuming Tutorials");
        for (TutorialTimelinePlayer* player : Players()) {
            player->StartOrResumeTutorials();
        }
    }
}

void Pellarin::SendGamePlayEvent(const QString& eventName, const QVariant& param1, const QVariant& param2,
                                 const QVariant& param3, const QVariant& param4, const QVariant& param5) {
    // Before the progress is loaded an event would start the first lesson again.
    if (!Instance || !Instance->m_IsInitialized) {
        return;
    }
    TIMELINE_LOG.Info(QString("Received gameplay event %1. Forwarding to %2 tutorial timelines.")
                          .arg(eventName)
                          .arg(Players().size()));
    for (TutorialTimelinePlayer* player : Players()) {
        // Players get five parameters for every event; those the game left out arrive as invalid
        // variants.
        player->OnReceiveGamePlayEvent(eventName, {param1, param2, param3, param4, param5});
    }
}

bool Pellarin::ForceSetTutorial(const QString& tutorialName, bool autoStart, bool skipIfAlreadyDone,
                                bool skipIfPreviousActive) {
    if (!Instance || !Instance->m_IsInitialized) {
        return false;
    }
    for (TutorialTimelinePlayer* player : Players()) {
        if (!player->HasTutorialWithName(tutorialName)) {
            continue;
        }
        // The first player that knows the name decides. If a skip condition holds there, the
        // answer is false and later players are not asked.
        if ((skipIfAlreadyDone && player->IsTutorialDone(tutorialName)) ||
            (skipIfPreviousActive && player->IsPreviousTutorialActive(tutorialName))) {
            return false;
        }
        player->StopCurrentTutorial();
        player->SetTutorialByName(tutorialName, autoStart);
        // Stored at once, so the progress on disk names the forced tutorial rather than the one
        // just stopped.
        player->SaveTutorialData();
        return true;
    }
    return false;
}

void Pellarin::PauseUIBlockAndHighlight(bool pause) {
    TutorialUIBlocker::PauseBlocking(pause);
    TutorialHighlightArrow::PauseHighlighting(pause);
    HideCheckBoxTask(pause);
}

std::span<const TutorialStep> Pellarin::StepsAhead() {
    for (const TutorialTimelinePlayer* player : Players()) {
        // The span is a view of the steps, not a copy, so it must not be kept beyond the life of
        // the steps it shows.
        if (const std::span<const TutorialStep> steps =
                player ? player->StepsAhead() : std::span<const TutorialStep>();
            !steps.empty()) {
            return steps;
        }
    }
    return {};
}

int Pellarin::GetCurrentStepNumberForAnalytics() {
    if (Players().empty()) {
        return 0;
    }
    const auto& progress = Players().front()->Progress();
    // Tutorial index 3 at step index 4 gives 305. Numbers of different tutorials cannot collide
    // while each has at most 99 steps.
    return progress.m_LastTimelineIndex * 100 + progress.m_ActiveTutorialStep + 1;
}

// SaveGame::saveGame must exist by now. Text such as "[1]" parses but is no object, so the copy in
// the key-value store is asked for instead, with the record's own text as the default.
QString Pellarin::LoadTutorialDataFromDisk(const QString& uniqueID) {
    // The tutorials' own copy stands in for progress in the record that is not even an object.
    const QString saved = SaveGame::saveGame->pellarinData->GetTutorialSaveData(uniqueID);
    const std::optional<Json> json = saved.isEmpty() ? std::nullopt : ParseJson(saved);
    return json && json->is_object() ? saved : KeyValueStore::GetString(ProgressKey(uniqueID), saved);
}

void Pellarin::ReportDamagedTutorialData(const QString& uniqueID, const QString& text) {
    save_records::ReportDamaged(ProgressKey(uniqueID), text);
}

void Pellarin::SaveTutorialDataToDisk(const QString& uniqueID, const QString& json) {
    if (!Instance || !Instance->m_IsInitialized || !SaveGame::saveGame) {
        return;
    }
    // The same text goes into the save record and the key-value store. LoadTutorialDataFromDisk
    // turns to the second when the first is unusable, so both must be kept in step.
    SaveGame::saveGame->pellarinData->SetTutorialSaveData(uniqueID, json);
    SaveGame::saveGame->pellarinData->Save();
    GameManager::SavePreferencesSoon();
    KeyValueStore::SetString(ProgressKey(uniqueID), json);
    KeyValueStore::Flush();
}

QVariant Pellarin::GetGamePlayValue(const QString& name) {
    return GameManager::GetGamePlayValue(name);
}

void Pellarin::SendTutorialEventToGameplay(const GamePlayEventInstance& event) {
    if (event.IsValid()) {
        TIMELINE_LOG.Info("Sending event to game: " + event.EventName);
        TutorialEventsListeners.Raise(event.EventName, event.Parameters);
    }
}

bool Pellarin::IsLocalizationKey(const QString& key) {
    return Localization::Has(key);
}

QString Pellarin::LocalizeText(const QString& key) {
    static const QRegularExpression BOLD_END("</ ?b>", QRegularExpression::CaseInsensitiveOption);
    // Text that is not a key returns here with its tags untouched. The check is made on the key as
    // given, before the accessibility manager may choose another for the screen reader.
    if (!IsLocalizationKey(key)) {
        return key;
    }
    // "<b>Mine</b>" becomes the highlight colour, "Mine" and "[-]". The closing pattern also
    // accepts "</ b>", and upper case counts in both tags.
    return Localization::Get(Ormlyn_AccessibilityManager::KeyForReader(key))
        .replace("<b>", GameSettings::HIGHLIGHTCOLOR_TUTORIAL, Qt::CaseInsensitive)
        .replace(BOLD_END, "[-]");
}

void Pellarin::SetDialogDisplayAllPages(bool enable) {
    if (Instance) {
        Instance->m_ShowAllDialogPagesAtOnce = enable;
    }
}

void Pellarin::ShowTutorialDialogPages(const QStringList& pageKeys,
                                       std::function<void()> callbackOnFinished) {
    QStringList pages;
    std::ranges::transform(pageKeys, std::back_inserter(pages), LocalizeText);
    if (TutorialWindow::Instance) {
        TutorialWindow::Instance->Init(pages, std::move(callbackOnFinished));
    } else {
        // Without a page window all pages share one dialog, separated by blank lines, so a single
        // press on continue finishes the whole step.
        TutorialDialogPage::ShowTutorialDialog(pages.join("\n\n"), std::move(callbackOnFinished));
    }
}

void Pellarin::AbortDialog() {
    // Either route of ShowTutorialDialogPages may have opened the page, so both are closed.
    TutorialDialogPage::AbortDialog();
    if (TutorialWindow::Instance) {
        TutorialWindow::Instance->AbortStepPages();
    }
}

void Pellarin::SetNewCheckboxTask(const QString& text) {
    TIMELINE_LOG.Info("New checkbox task: " + LocalizeText(text));
    // The ticker receives the key as given; only the log line above uses the localized text.
    TutorialTicker::SetTask(text);
}

void Pellarin::ShowCheckboxTaskStall(const QStringList& valueNames) {
    QString reason;
    for (const QString& name : valueNames) {
        // The first reason found wins, and later names are not queried. If no value is stalled,
        // the empty reason is still passed on.
        if (reason.isEmpty()) {
            reason = GameManager::GetGamePlayValueStall(name);
        }
    }
    TutorialTicker::SetReason(reason);
}

void Pellarin::CompleteCheckboxTask() {
    TIMELINE_LOG.Info("Checkbox task completed.");
    TutorialTicker::CompleteTask();
}

void Pellarin::HideCheckBoxTask(bool hide) {
    TutorialTicker::HideTask(hide);
}

void Pellarin::RemoveBoxTask() {
    TutorialTicker::RemoveAndClearTask();
}

void Pellarin::EndHighlighting() {
    TutorialHighlightArrow::EndHighlight();
}
