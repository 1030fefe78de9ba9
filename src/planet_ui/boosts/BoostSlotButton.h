#pragma once

#include "platform/scene/Component.h"

class ProgressBar;
class Sprite;
class Tween;

/// One of the three planet-boost slots of the HUD: locked, empty, or running down.
class BoostSlotButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_FIELD(int, m_SlotIndex, -1)
    SCENE_REF(Sprite, m_BoostIcon)
    SCENE_REF(ProgressBar, m_ProgressBar)
    SCENE_REF(Tween, m_EmptyTween)
    SCENE_REF(SceneObject, m_ActivationFX)

    void UpdateButtonState();
    bool IsSlotLocked() const;

protected:
    void OnFrame() override;

private:
    void UpdateBoostIcon(const QString& spriteName, bool isInviting);
    QString GetSlotName_Acc() const;

    float m_UpdateTimer = -1;
};
