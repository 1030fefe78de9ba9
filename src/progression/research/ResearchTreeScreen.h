#pragma once

#include "ui/GameScreen.h"

class Label;
class QuestButton;
class ResearchTaskButtonViz;
class ResearchTreeBackground;
class ResearchTreeConnectionManager;
class ScrollView;
class Sprite;
class Toggle;
class TutorialHighlightObject2D;
class SparkBurst;
struct ResearchTaskData;

/// The full screen on which the player picks, starts and claims research: three tabs of task buttons, and a
/// panel with the details of the selected task.
class ResearchTreeScreen : public GameScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(ResearchTreeConnectionManager, m_Tree)
    SCENE_REF(ResearchTreeBackground, m_BackgroundObject)
    /// Its end is bound to GoToNextScreen.
    SCENE_REF(Tween, m_FadeOutTween)
    SCENE_REF(SceneObject, m_CloseButton)
    SCENE_REF(Label, m_OverallCompletionLabel)
    SCENE_REF(Label, m_BoosterCount)
    SCENE_REF(SparkBurst, m_TaskCompleteFX)
    /// Residential, commercial, industrial.
    SCENE_LIST(Toggle, m_TabToggles)
    SCENE_LIST(ScrollView, m_ScrollViews)

    SCENE_REF(SceneObject, m_ActiveTaskContainer)
    SCENE_REF(Sprite, m_ActiveTaskSprite)
    SCENE_REF(Sprite, m_CompletedSprite)
    SCENE_REF(Sprite, m_IncompleteSprite)
    SCENE_REF(Label, m_ActiveTaskName)
    SCENE_REF(Label, m_ActiveTaskReward)
    SCENE_REF(Label, m_ActiveTaskTimer)
    SCENE_REF(SceneObject, m_StartResearchContainer)
    SCENE_REF(SceneObject, m_BoostContainer)
    SCENE_REF(SceneObject, m_ClaimContainer)

    static inline QPointer<ResearchTreeScreen> Instance;

    // The static operations do nothing without the screen.
    /// None deselects.
    static void TaskSelected(QuestButton* researchButton);
    static void ShowUI(bool show);
    static void ShowActiveTaskOnBottom(bool bShow);
    /// "01h 02m 05s", or the spoken form while the screen reader is on.
    static QString FormatResearchTimerAsString(int secondsRemaining, bool alwaysShowHours,
                                               bool alwaysShowSeconds);

    void Open() override;
    void Close() override;
    void HandleSystemKey(const QString& key) override;
    void SetRunningTaskOverlay(bool enable);
    /// The unlock window has claimed the task.
    void OnClaimTaskFinished(const QString& claimedTask);

    Q_INVOKABLE void OnGoToTabPage(int page);
    Q_INVOKABLE void ClickedOnBackground();
    Q_INVOKABLE void OnStartSelectedResearchPressed();
    Q_INVOKABLE void OnBoosterButtonPressed();
    Q_INVOKABLE void ClaimReward();
    Q_INVOKABLE void GoBackToSpace();
    Q_INVOKABLE void GoToNextScreen();

    SceneRef<QuestButton> m_SelectedButton;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    const ResearchTaskData* SelectedTask() const;
    void ShowWhereResearchStands();
    void CenterOnceLaidOut(const QuestButton& button);
    void UpdateCompletionLabel();
    void UpdateLines();
    void FillBottomPanel();
    void UpdateSelectedTaskState();
    void StartNewResearchTask();
    void PlayEffectOn(const QuestButton* button);
    void OnTutorialEvent(const QString& eventName);
    /// With the screen reader, each tab reads what can be done first: the running task, then what can be
    /// started, then the rest, which the page's reading as it opens leaves out. The lab opens on the first.
    void OrderTasksForTheReader(bool isOpening);

    ScreenSystem::ScreenId m_NextScreen = ScreenSystem::ScreenId::None;
    int m_CurrentPage = 0;
    SceneRef<ResearchTaskButtonViz> m_RunningTaskOverlay;
    SceneRef<TutorialHighlightObject2D> m_HighlightHelper;
    /// Claimed while the screen was hidden, and celebrated when it is shown again.
    QString m_FinishedResearchTask;
};
