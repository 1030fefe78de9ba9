#pragma once

#include <QPointer>

#include "platform/scene/Component.h"

/// The pointer of the dialog tutorials. It follows a control or a world object.
class HelpArrow : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant aim READ Aim)

public:
    /// Its origin is the arrow's tip.
    SCENE_REF(QQuickItem, m_Widget)

    static inline QPointer<HelpArrow> Instance;

    /// At 0 degrees the arrow comes from above; positive angles lean it to the right. Pointing at the current
    /// target again keeps the first angle.
    static void Show(SceneObject* target, int iAngle);
    static void Hide();

    QVariant Aim() const;
    const SceneObject* Target() const { return m_CurrentTarget; }

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    QPointer<SceneObject> m_CurrentTarget;
    /// Clockwise from pointing right, as the caller asked; the arrow turns elsewhere where that covers text.
    double m_PreferredRotation = 0;
};
