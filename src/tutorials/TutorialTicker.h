#pragma once

#include <QPointer>

#include "platform/scene/Component.h"

class Label;
class Tween;

/// The task line: one sentence that says what to do next, ticked off when it is done. Without the component
/// every call does nothing. Its place follows the orientation through the scene's layout.
class TutorialTicker : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(SceneObject, m_MainContainer)
    SCENE_REF(SceneObject, m_Checkbox)
    SCENE_REF(Label, m_TaskTextLabel)
    SCENE_REF(Tween, m_CheckboxTween)
    SCENE_REF(Tween, m_LabelTween)
    SCENE_REF(Tween, m_MainContainerFadeInTween)
    SCENE_REF(Tween, m_MainContainerFadeOutTween)

    static inline QPointer<TutorialTicker> Instance;

    /// While the last task is being ticked off, the new one waits for that.
    static void SetTask(const QString& sTask);
    static void CompleteTask();
    static void HideTask(bool hide);
    static void RemoveAndClearTask();

protected:
    void OnCreate() override;

private:
    void SetTaskInternal();
    Task PlayCompletion();

    QString m_TaskText;
    bool m_HasActiveTask = false;
    bool m_IsCompleting = false;
    bool m_IsHidden = false;
};
