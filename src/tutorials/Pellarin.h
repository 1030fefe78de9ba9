#pragma once

#include <QPointer>
#include <QVariant>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "tutorials/timeline/GamePlayEvents.h"
#include "tutorials/timeline/TutorialStep.h"

class TutorialTimelinePlayer;
struct TutorialsCollection;

/// The timeline tutorials as the game sees them. The game reports what happens with `SendGamePlayEvent`;
/// lessons answer through `TutorialEventsListeners`. Without the component every call does nothing. It
/// survives a reload of the scene.
class Pellarin : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using TutorialGamePlayEventCallback = Event<const QString&, const QList<GamePlayEventParameter>&>;

    /// Whether the blocker's opening follows its target.
    SCENE_FIELD(bool, m_UpdateBlockingEachFrame, true)
    SCENE_FIELD(bool, m_AlwaysDarkenScreen, true)
    SCENE_FIELD(bool, m_AutoStartOnAppStart, true)
    /// Hands all pages of a step to the page window at once, so that it can count them.
    SCENE_FIELD(bool, m_ShowAllDialogPagesAtOnce, false)

    static inline QPointer<Pellarin> Instance;
    /// Hears the name and the parameters of each event that a step sends to the game.
    static inline TutorialGamePlayEventCallback TutorialEventsListeners;

    /// The game passes texts: ids, and the names of enumeration members.
    static void SendGamePlayEvent(const QString& eventName, const QVariant& param1 = {},
                                  const QVariant& param2 = {}, const QVariant& param3 = {},
                                  const QVariant& param4 = {}, const QVariant& param5 = {});
    /// Loads the progress and resumes the running tutorials; once, until the next `ResetAll`.
    static void StartOrResumeTutorials();
    /// Moves a timeline to the named tutorial, and answers whether it did.
    static bool ForceSetTutorial(const QString& tutorialName, bool autoStart, bool skipIfAlreadyDone,
                                 bool skipIfPreviousActive);
    /// Hides or restores blocker, arrow and task line, for windows that open over a lesson.
    static void PauseUIBlockAndHighlight(bool pause);
    static void ReplaceTutorialCollection(int index, std::shared_ptr<TutorialsCollection> collection);
    /// Makes new timeline players. The stored progress stays as it is.
    static void ResetAll();
    /// A hundred times the first timeline's tutorial index, plus its step counted from 1.
    static int GetCurrentStepNumberForAnalytics();
    /// The playing step of the first timeline that plays one, and the steps that follow it in its tutorial.
    static std::span<const TutorialStep> StepsAhead();

    // What steps do to the game.
    static QVariant GetGamePlayValue(const QString& name);
    static void SendTutorialEventToGameplay(const GamePlayEventInstance& event);
    static bool IsLocalizationKey(const QString& key);
    /// The text of a key with "<b>" turned into the highlight colour; anything else as it is.
    static QString LocalizeText(const QString& key);
    static void SetDialogDisplayAllPages(bool enable);
    static void ShowTutorialDialogPages(const QStringList& pageKeys,
                                        std::function<void()> callbackOnFinished);
    /// Closes the page of a step without its callback. A dialog tutorial's page stays open.
    static void AbortDialog();
    static void SetNewCheckboxTask(const QString& text);
    /// Puts under the task why the first of these values that a building stalls makes no headway.
    static void ShowCheckboxTaskStall(const QStringList& valueNames);
    static void CompleteCheckboxTask();
    static void HideCheckBoxTask(bool hide);
    static void RemoveBoxTask();
    static void EndHighlighting();

    static QString LoadTutorialDataFromDisk(const QString& uniqueID);
    /// Keeps the text aside and tells the player that part of the save could not be read.
    static void ReportDamagedTutorialData(const QString& uniqueID, const QString& text);
    /// Nothing before `StartOrResumeTutorials`, so that unloaded progress never overwrites the stored one.
    static void SaveTutorialDataToDisk(const QString& uniqueID, const QString& json);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void InitTutorialSystem();
    static std::vector<QPointer<TutorialTimelinePlayer>> Players();

    std::vector<std::shared_ptr<TutorialsCollection>> m_TutorialCollections;
    std::vector<QPointer<TutorialTimelinePlayer>> m_TutorialPlayers;
    bool m_IsInitialized = false;
};
