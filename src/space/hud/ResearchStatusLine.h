#pragma once

#include "platform/scene/Component.h"

class Label;

/// What the HUD's research button says: the time left, or that the research needs the player.
class ResearchStatusLine : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(SceneObject, m_ResearchAttentionMarker)
    SCENE_REF(Label, m_ResearchTimeRemainingLabel)

    /// The two largest units: "1 h 5 min " or "0 min 59 s ". Empty below a second.
    static QString FormatRemainingTime(int seconds);

private:
    void OnEnable() override { ShowHideResearchAttentionMarker(); }
    void OnFrame() override { ShowHideResearchAttentionMarker(); }

    void ShowHideResearchAttentionMarker();
};
