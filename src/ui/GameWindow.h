#pragma once

#include "platform/scene/Component.h"

class TweenPosition;

/// The base of every pop-up window. The screen manager builds each window once; it hides in its first frame,
/// then slides in and out whenever ScreenSystem::ShowWindow asks. Its scene is a WindowFrame.
class GameWindow : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool closing READ IsWindowClosing NOTIFY closingChanged)

public:
    enum class WindowId {
        Invalid,
        BottomMenu,
        Settings,
        Debug,
        Confirmation,
        Storage,
        QuestDetail,
        PlanetProgress,
        ChangeLog,
        MissionComplete,
        Friends,
        ResearchUnlock,
        SpaceObject,
        Shop,
        AdOffer,
        WelcomeBack,
        Accelerate,
        AssignFriend,
        Cargo,
        Help,
        DailyRewards,
        TimeOrb,
        Character,
        ResearchBoosterConfirmation,
        RateGame,
        ShipInfo
    };
    Q_ENUM(WindowId)

    /// The screen manager sets it for the windows that it builds.
    SCENE_FIELD(WindowId, m_WindowId, WindowId::Invalid)
    /// The panel that slides, with its position tweens "Open" and "Close". Unless the scene names one, it is
    /// the child called "Background".
    SCENE_OPTIONAL_REF(SceneObject, m_Background)

    /// Runs once, in the first frame or at the first opening.
    virtual void Init();
    Q_INVOKABLE virtual void OnOrientationChanged() {}
    virtual bool IsWindowClosing() const { return m_WindowIsClosing; }
    virtual void Open();
    /// Slides out. For the screen manager; a window that wants to go calls CloseWindow.
    virtual void Close();
    Q_INVOKABLE virtual void CloseWindow();
    virtual void HandleSystemKey(const QString& key);

Q_SIGNALS:
    void closingChanged();

protected:
    void OnFrame() override;

    bool m_InitDone = false;

private:
    void ClosingTweenDone();
    void SetClosing(bool closing);

    SceneRef<TweenPosition> m_OpenTween;
    SceneRef<TweenPosition> m_CloseTween;
    bool m_IsTweening = false;
    bool m_WindowIsClosing = false;
};
