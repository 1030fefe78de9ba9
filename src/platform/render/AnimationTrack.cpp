/*
 * Finds the two values on either side of the given time, blends them along the easing curve and
 * writes the result to the target's property. Numbers are widened to vectors on the way, so one
 * calculation serves both kinds.
 */
#include "platform/render/AnimationTrack.h"

#include <QVector3D>

#include "platform/scene/Maths.h"
#include "platform/text/Log.h"

namespace {
const Log LOG("Animator");

QVector3D AsVector(const QVariant& value) {
    return value.typeId() == QMetaType::QVector3D ? value.value<QVector3D>()
                                                  : QVector3D(1, 1, 1) * value.toFloat();
}
}  // namespace

void AnimationTrack::Apply(float time, float clipDuration) {
    // The binding is tried on each call until it succeeds; from then on a changed target or easing
    // has no effect.
    if (!m_Property.isValid()) {
        m_Property = QQmlProperty(target, m_PropertyName, qmlContext(this));
        m_Curve.setType(QEasingCurve::Type(easing));
    }
    if (!m_Property.isValid() || values.isEmpty() || (!times.isEmpty() && times.size() != values.size())) {
        LOG.Error(QString("The track of '%1' needs a target with that property and a value for each time")
                      .arg(m_PropertyName));
        return;
    }
    const qsizetype last = values.size() - 1;
    const auto timeOf = [&](qsizetype key) {
        return times.isEmpty() ? clipDuration * float(key) / float(std::max<qsizetype>(last, 1))
                               : float(times.at(key));
    };
    qsizetype from = 0;
    while (from < last && timeOf(from + 1) <= time) {
        ++from;
    }
    const qsizetype to = std::min(from + 1, last);
    const auto share =
        float(m_Curve.valueForProgress(Clamp01((time - timeOf(from)) / (timeOf(to) - timeOf(from)))));
    // With values 5, 6, 5 over 2 seconds, time 0.5 lies halfway between the keys at 0 and 1, and
    // the default easing gives 5.5.
    const QVector3D start = AsVector(values.at(from));
    const QVector3D value = start + (AsVector(values.at(to)) - start) * share;
    m_Property.write(m_Property.propertyType() == QMetaType::QVector3D ? QVariant(value)
                                                                       : QVariant(value.x()));
}
