#pragma once

#include <QEasingCurve>
#include <QQmlEngine>
#include <QQmlProperty>

#include "platform/scene/Fields.h"

/// Moves one property through a row of values: numbers or vectors. For `scale` a number means all three axes.
class AnimationTrack : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString property MEMBER m_PropertyName)

public:
    SCENE_FIELD(QObject*, target, nullptr)
    SCENE_FIELD(QVariantList, values, QVariantList())
    /// The second at which each value is reached; without them the values share the clip evenly.
    SCENE_FIELD(QList<qreal>, times, QList<qreal>())
    /// An `Easing` type, applied between each value and the next.
    SCENE_FIELD(int, easing, QEasingCurve::InOutSine)

    void Apply(float time, float clipDuration);

private:
    QString m_PropertyName;
    QQmlProperty m_Property;
    QEasingCurve m_Curve;
};
