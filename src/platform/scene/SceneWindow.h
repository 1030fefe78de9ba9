#pragma once

#include <QAnimationDriver>
#include <QQuickWindow>
#include <atomic>
#include <chrono>

#include "platform/scene/Scene.h"

/// The window that shows the scene and feeds it input. Whoever owns it supplies the time, by calling Step.
class SceneWindow : public QQuickWindow {
    Q_OBJECT

public:
    /// With `OnDemand` nothing is drawn but by grabWindow, so frames cost only their logic.
    enum class Drawing { Continuous, OnDemand };

    /// Sets Qt up for such a window; call it before the application object is made.
    static void PrepareQt(bool hasDisplay, Drawing drawing);

    /// Whether pictures are drawn on a thread of their own, not on the game's.
    static bool DrawsOnAThreadOfItsOwn();

    SceneWindow(QSize size, Drawing drawing);
    ~SceneWindow() override;

    /// One frame: input, the scene's step, QML's animations, and layout.
    void Step(float seconds);
    void SettleLayouts();
    /// The textures that Qt Quick holds for the pictures of Image items, counting those that wait to go.
    qsizetype PictureTextureCount() const;

Q_SIGNALS:
    /// A finger touched the window or left it, or the mouse button went down or up.
    void FingersChanged();

private:
    /// Puts QML's own animations on the frame clock.
    class AnimationClock : public QAnimationDriver {
    public:
        qint64 elapsed() const override { return static_cast<qint64>(m_Milliseconds); }
        void Advance(float seconds);

    private:
        void start() override;

        double m_Milliseconds = 0;
    };

    bool event(QEvent* event) override;
    void DeleteReleasedTextures();
    void SyncHeldPicture();

    Drawing m_Drawing;
    AnimationClock m_AnimationClock;
    Scene m_Scene;
    bool IsDrawing() const;

    /// When the drawing thread began the picture that it is at work on, on the steady clock; 0 when it is
    /// idle. And whether the next picture waits for it.
    std::atomic<std::chrono::steady_clock::rep> m_DrawingSince = 0;
    bool m_IsPictureHeld = false;
};
