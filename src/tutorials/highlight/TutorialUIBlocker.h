#pragma once

#include <QRectF>

#include "platform/scene/Component.h"

class TutorialHighlightObject_Base;

/// Keeps touches from everything but one highlight target, or from everything. It lifts when its target is
/// hidden or disabled, so that the player is never locked out, and then stays lifted until the next block or
/// resume. Without the component every call does nothing.
class TutorialUIBlocker : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The four panels that frame the opening.
    SCENE_REF(QQuickItem, m_UITouchBlocker)
    /// Empty when everything is blocked.
    NOTIFYING_FIELD(QRectF, opening, Opening, QRectF())
    NOTIFYING_FIELD(bool, darkened, Darkened, false)

    static inline QPointer<TutorialUIBlocker> Instance;

    static void BlockUIExceptForObject(const QString& targetObjectName, bool darkenScreen);
    static void BlockUICompletely();
    /// The panels change only at the end of the frame, so ending one block and starting the next does not
    /// flicker.
    static void EndUIBlock();
    static void PauseBlocking(bool pause);
    /// The confirmation dialog and the loading overlay can come at any time, and must not be covered.
    static bool IsDialogInTheWay();

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    enum class Mode { Off, Framing, Full };

    void Begin(Mode mode, const QString& targetObjectName, bool darkenScreen);
    bool UpdateBlockedArea();

    Mode m_Mode = Mode::Off;
    QString m_TargetObjectName;
    QPointer<TutorialHighlightObject_Base> m_TargetObject;
    bool m_IsLifted = false;
    bool m_Paused = false;
};
