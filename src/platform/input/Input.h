#pragma once

#include <QString>
#include <QVector2D>
#include <vector>

#include "platform/scene/Event.h"

class QEvent;

/// One finger on the screen, in pixels with y upward.
struct Touch {
    int m_Id = 0;
    QVector2D m_Position;
    bool m_BeganThisFrame = false;
};

/// Raw touches and keys, as they stand in this frame, whatever the interface did with them. The mouse is a
/// finger, and left Alt adds a second one beside it.
class Input {
public:
    static const std::vector<Touch>& Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    /// The middle of all touches; without any, where the pointer last was.
    static QVector2D PointerPosition();
    static bool IsPointerHeld() { return TouchCount() > 0; }
    static bool WasPointerPressed();
    static bool WasPointerReleased();
    /// Notches that the wheel turned in this frame; away from the player is positive.
    static float WheelDelta();

    static bool IsKeyHeld(Qt::Key key);
    static bool WasKeyPressed(Qt::Key key);
    /// The back key is Escape.
    static bool WasBackPressed() { return WasKeyPressed(Qt::Key_Escape); }
    static QString TypedText();
    static bool WasLastInputAKey();

    /// Hears each key press before any component's step, and may hide it from them with ConsumeKey.
    static inline Event<Qt::Key> OnKeyPressed;
    /// Hears each key press the moment the window has it, between frames, for what must answer sooner than
    /// the next frame could, however long frames take: the sound of a press. A listener that answers the key
    /// whole takes it with ConsumeKey, and no frame sees it; any other goes on to OnKeyPressed. A key that
    /// comes while a frame runs, as from a wait inside one, waits for the next frame.
    static inline Event<Qt::Key> OnKeyArrived;
    static void ConsumeKey(Qt::Key key);

    /// Whether the fingers have moved, come or gone since the frame began, which a frame has yet to see.
    static bool AreFingersComing();
    /// Takes note of a window's event; it shows from the next BeginFrame on.
    static void Observe(const QEvent& event);
    static void BeginFrame();
    /// Marks the run of a frame, from its first step to its last.
    class Frame {
    public:
        Frame();
        ~Frame();
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;
    };
    /// Lifts all fingers and keys, as when the window loses the keyboard.
    static void ReleaseAll();
};
