#pragma once

#include "platform/scene/Component.h"

class Label;
class UIFollowTarget;

/// The countdown that follows the colony ship while it travels.
class ShipTravelTimer : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_Label)
    SCENE_REF(UIFollowTarget, m_FollowTarget)

    /// The ship's estimate of the rest of its flight; the countdown runs on by itself.
    static void SetRemainingTime(float seconds);
    /// "mm:ss"; whole hours are left out.
    static QString Format(float seconds);
    void Show(bool show);

    float RemainingTime() const { return m_RemainingTime; }

private:
    void OnFrame() override;
    void ShowRemainingTime();
    void OnEnable() override { instance = this; }
    void OnDisable() override { instance.clear(); }

    static inline QPointer<ShipTravelTimer> instance;
    /// In seconds.
    float m_RemainingTime = 0;
};
