#pragma once

#include "progression/research/ResearchManager.h"

class Label;
class Ormlyn_BaseElement;
class ProgressBar;
class Sprite;

/// The card that shows a research task and its state: on each button of the tree, and once more as the
/// overlay that counts the running task down.
class ResearchTaskButtonViz : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_TaskHeaderLabel)
    SCENE_REF(Label, m_CompletionLabel)
    SCENE_REF(Sprite, m_TaskTexture)
    SCENE_REF(Sprite, m_ModifierSprite)
    SCENE_REF(Sprite, m_TaskStateSprite)
    SCENE_REF(ProgressBar, m_ProgressBar)
    SCENE_REF(SceneObject, m_ActiveGlow)
    SCENE_FIELD(bool, m_UseGlowWhenActive, false)

    // For the card's colours.
    NOTIFYING_FIELD(bool, locked, Locked, false)
    NOTIFYING_FIELD(bool, begun, Begun, false)
    NOTIFYING_FIELD(bool, selected, Selected, false)

    void SetResearchTaskData(const ResearchTaskData* taskData);
    void InitUIElements();
    void ShowTimeRemaining(int progressInSeconds);
    void UpdateAccessibleDescription();

    /// What the screen reader says for a task in a state.
    static QString SpokenDescription(const ResearchTaskData& task, ResearchManager::ETaskState state);

    /// The screen reader's element of the button; the overlay has none.
    SceneRef<Ormlyn_BaseElement> m_Button_Access;

private:
    const ResearchTaskData* m_ResearchTask = nullptr;
};
