#pragma once

#include "ui/GameScreen.h"

class QuestButton;

/// The full screen on which the player picks, starts and claims research.
class ResearchTreeScreen : public GameScreen {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(SceneObject, m_CloseButton)
    SCENE_REF(SceneObject, m_StartResearchContainer)
    SCENE_REF(SceneObject, m_ClaimContainer)

    static inline QPointer<ResearchTreeScreen> Instance;

    static void ShowUI(bool show);
    /// "01h 02m 05s", or the spoken form while the screen reader is on.
    static QString FormatResearchTimerAsString(int secondsRemaining, bool alwaysShowHours,
                                               bool alwaysShowSeconds);
    void SetRunningTaskOverlay(bool enable);

    SceneRef<QuestButton> m_SelectedButton;
};
