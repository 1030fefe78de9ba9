#pragma once

#include "platform/scene/Component.h"
#include "ui/ScreenSystem.h"

class Tween;

/// The base of every full screen. A screen is built from its template each time it opens, and destroyed when
/// it is left. Its scene is a ScreenFrame. The order is OnCreate, Open, then Setup before its first frame.
class GameScreen : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    virtual void Setup();
    virtual void Open();
    virtual void Close();
    /// A parked screen has become the current one again.
    virtual void Resume() {}
    /// The back key arrives as "back" when nothing above the screen takes it.
    virtual void HandleSystemKey(const QString& /*key*/) {}
    virtual void BackgroundClicked() {}

    ScreenSystem::ScreenId m_ScreenId = ScreenSystem::ScreenId::None;
    bool m_IsClosing = false;

protected:
    void OnStart() override { Setup(); }

    /// Warns about a fade whose end nothing waits for, which would leave the screen stuck.
    void CheckTween(const Tween& tween) const;
};
