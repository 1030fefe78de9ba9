/*
 * Advances a progress from 0 to 1 or back on each frame and hands its eased share to Apply, which
 * each kind turns into a property of the target. Play sets direction and delay, OnFrame moves the
 * progress and decides what happens at an end, and Sample is the one place that stores and applies
 * it. Loop and PingPong go on until stopped; only Once raises the finished events.
 */
#include "platform/widgets/Tween.h"

#include "platform/scene/FrameClock.h"
#include "platform/scene/Maths.h"
#include "platform/widgets/Placement.h"

void Tween::Play(bool forward) {
    m_IsForward = forward;
    // The delay counts only for a forward start from the very beginning; resuming midway or
    // reversing starts at once.
    m_DelayLeft = forward && m_Progress == 0 ? delay : 0;
    m_IsPlaying = true;
    SetEnabled(true);
}

void Tween::Restart() {
    // Going to 0 first makes Play grant the delay, during which the object already shows its start
    // value.
    ResetToBeginning();
    PlayForward();
}

void Tween::Sample(float progress) {
    m_Progress = Clamp01(progress);
    // Progress is clamped before easing, not after, so a curve may still carry the share past the
    // ends. Without a target, the parent object is moved.
    Apply(target ? *target : *parent(), static_cast<float>(easing.valueForProgress(m_Progress)));
}

void Tween::OnEnable() {
    if (autoPlay) {
        Restart();
    }
}

void Tween::OnFrame() {
    if (!m_IsPlaying) {
        return;
    }
    if (m_DelayLeft > 0) {
        m_DelayLeft -= FrameClock::Delta();
        return;
    }
    // Without a duration, one frame covers the whole way.
    const float step = duration > 0 ? FrameClock::Delta() / duration : 1;
    const float progress = m_Progress + (m_IsForward ? step : -step);
    if (m_IsForward ? progress < 1 : progress > 0) {
        Sample(progress);
    } else if (style == Style::Loop) {
        // The excess carries over: 1.05 goes on at 0.05, and in reverse -0.05 goes on at 0.95.
        Sample(progress - std::floor(progress));
    } else if (style == Style::PingPong) {
        // The excess is reflected: 1.1 turns back to 0.9, and -0.1 to 0.1.
        Sample(m_IsForward ? 2 - progress : -progress);
        m_IsForward = !m_IsForward;
    } else {
        Sample(progress);
        // Cleared before the signal, so that a listener can play the tween again. A listener may
        // also destroy it, hence the guarded pointer before the second event.
        m_IsPlaying = false;
        const QPointer<Tween> self = this;
        Q_EMIT finished();
        if (self) {
            OnFinished.Raise();
        }
    }
}

void TweenAlpha::Apply(QObject& subject, float share) {
    subject.setProperty("opacity", Lerp(from, to, share));
}

void TweenScale::Apply(QObject& subject, float share) {
    const float scale = from + (to - from) * share;
    if (auto* item = qobject_cast<QQuickItem*>(&subject)) {
        item->setScale(scale);
    } else {
        // A node in 3D takes a vector, so the one factor serves all three axes.
        subject.setProperty("scale", QVector3D(scale, scale, scale));
    }
}

void TweenColor::Apply(QObject& subject, float share) {
    subject.setProperty(
        "color",
        QColor::fromRgbF(Lerp(from.redF(), to.redF(), share), Lerp(from.greenF(), to.greenF(), share),
                         Lerp(from.blueF(), to.blueF(), share), Lerp(from.alphaF(), to.alphaF(), share)));
}

void TweenPosition::Apply(QObject& subject, float share) {
    const QVector3D position = from + (to - from) * share;
    if (auto* item = qobject_cast<QQuickItem*>(&subject)) {
        // Moving the offset rather than the position leaves anchors and layouts in force.
        Placement::SetOffset(item, position.toVector2D());
    } else {
        subject.setProperty("position", position);
    }
}

void TweenRotation::Apply(QObject& subject, float share) {
    const QVector3D angles = from + (to - from) * share;
    if (auto* item = qobject_cast<QQuickItem*>(&subject)) {
        // Qt Quick turns items clockwise for positive angles, so the sign is flipped.
        item->setRotation(-angles.z());
    } else {
        subject.setProperty("eulerRotation", angles);
    }
}
