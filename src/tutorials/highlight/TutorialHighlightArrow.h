#pragma once

#include <QPointF>
#include <functional>

#include "platform/scene/Component.h"
#include "tutorials/highlight/ArrowRotation.h"

class TutorialHighlightObject_Base;

/// The arrow of the timeline tutorials. It waits for a target of the given name to appear, follows it, and
/// reports when the player selects it, even while paused. Without the component every call does nothing.
class TutorialHighlightArrow : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant aim READ Aim)
    Q_PROPERTY(QString targetName READ TargetName)

public:
    using EArrowRotation = ::EArrowRotation;

    /// Its origin lies on the target, and unturned it points to the right.
    SCENE_REF(QQuickItem, m_Arrow)

    static inline QPointer<TutorialHighlightArrow> Instance;

    static void PointAtObject(const QString& targetName, EArrowRotation arrowDirection,
                              std::function<void()> onObjectSelected);
    static void EndHighlight();
    static void PauseHighlighting(bool pause);

    QVariant Aim() const;
    QString TargetName() const { return m_CurrentTargetName; }
    const TutorialHighlightObject_Base* Target() const;

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    void Follow(TutorialHighlightObject_Base* target);
    void Place(const QRectF& targetArea);

    QString m_CurrentTargetName;
    QPointer<TutorialHighlightObject_Base> m_CurrentTarget;
    std::function<void()> m_OnObjectSelectedCallback;
    EArrowRotation m_ArrowDirection = EArrowRotation::Auto;
    bool m_HighlightingPaused = false;
    /// While the view brings a target into sight, the arrow waits for it to come to rest, so that the player
    /// does not aim at a map that is moving.
    int m_FramesBringingIntoView = 0;
    QPointF m_LastAim;
};
