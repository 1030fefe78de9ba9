#pragma once

#include "platform/scene/Component.h"

class Label;
class Tween;

/// The summary of the colony's population that drops from the status bar.
class PopulationPopUp : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(SceneObject, m_Background)
    SCENE_REF(Label, m_BonusText)
    SCENE_REF(Tween, m_Tween)

    void Open();
    void Close();
    bool IsOpen() const { return m_IsOpen; }
    Q_INVOKABLE void OpenOrClose() { m_IsOpen ? Close() : Open(); }
    Q_INVOKABLE void TweenDone();

protected:
    void OnFrame() override;

private:
    void UpdateDisplay();

    bool m_IsOpen = false;
    float m_UIRefreshTimer = 0;
};
