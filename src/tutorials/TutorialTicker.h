#pragma once

#include <QPointer>

#include "platform/scene/Component.h"

class Label;
class Tween;

/// The task line: one sentence that says what to do next, ticked off when it is done, and under it, while the
/// task makes no headway, the reason. Without the component every call does nothing. Its place follows the
/// orientation through the scene's layout; it moves down out of the way of the screen's buttons and of what
/// the guide points at, and it steps aside while a window, a dialog or a showpiece stands over the screen.
class TutorialTicker : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// What steps aside; it holds the line.
    SCENE_REF(SceneObject, m_Shelter)
    SCENE_REF(SceneObject, m_MainContainer)
    SCENE_REF(SceneObject, m_Checkbox)
    SCENE_REF(Label, m_TaskTextLabel)
    SCENE_REF(Label, m_ReasonLabel)
    SCENE_REF(Tween, m_CheckboxTween)
    SCENE_REF(Tween, m_LabelTween)
    SCENE_REF(Tween, m_MainContainerFadeInTween)
    SCENE_REF(Tween, m_MainContainerFadeOutTween)

    static inline QPointer<TutorialTicker> Instance;

    /// A text key, or a text as it stands. While the last task is being ticked off, the new one waits for
    /// that.
    static void SetTask(const QString& sTask);
    /// Why the task makes no headway; empty when nothing stands in its way. A new reason is also spoken.
    static void SetReason(const QString& reason);
    static void CompleteTask();
    static void HideTask(bool hide);
    static void RemoveAndClearTask();

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    /// Moves the line down, out of the way of what the player must see, and home again once that has gone.
    void StepAside();
    void SetTaskInternal();
    void ShowTexts();
    Task PlayCompletion();

    QString m_TaskText;
    /// The task that was last read aloud: the line comes back after every window, but it is news only once.
    QString m_TaskHeard;
    QString m_Reason;
    bool m_HasActiveTask = false;
    bool m_IsCompleting = false;
    bool m_IsHidden = false;
};
