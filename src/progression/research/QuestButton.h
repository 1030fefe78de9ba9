#pragma once

#include "platform/scene/Component.h"

class ResearchTaskButtonViz;
class UICenterOnClick;
struct ResearchTaskData;

/// The button of one task in the research tree.
class QuestButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(UICenterOnClick, m_CenterOnClickHelper)
    SCENE_REF(ResearchTaskButtonViz, m_ButtonVisuals)

    Q_INVOKABLE void ButtonClicked();
    /// Shows the task's present state.
    void UpdateTaskDetails();
    /// Empty without a task.
    QString GetResearchTaskID() const;

    const ResearchTaskData* m_ResearchTask = nullptr;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnReaderFocus(bool byTouch);
    void OnReaderActivation();
};
