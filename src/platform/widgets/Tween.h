#pragma once

#include <QColor>
#include <QEasingCurve>
#include <QVector3D>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

/// Moves one value of an item or a node between two ends on the game's clock. An object may carry several;
/// they are told apart by name. A tween advances only while its object is active.
class Tween : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use one of its kinds")

public:
    enum class Style { Once, Loop, PingPong };
    Q_ENUM(Style)

    SCENE_FIELD(QString, name, QString())
    SCENE_FIELD(float, duration, 1)
    SCENE_FIELD(float, delay, 0)
    SCENE_FIELD(Style, style, Style::Once)
    SCENE_FIELD(QEasingCurve, easing, QEasingCurve())
    /// Plays from the beginning whenever its object becomes active.
    SCENE_FIELD(bool, autoPlay, false)
    /// What it moves, if not its own object.
    SCENE_OPTIONAL_REF(QObject, target)

    /// The object's tween of this kind and name.
    template <class T = Tween>
    static T* Find(const SceneObject* object, const QString& name) {
        const std::vector<T*> tweens = object->GetComponents<T>();
        const auto found = std::ranges::find(tweens, name, &Tween::name);
        return found == tweens.end() ? nullptr : *found;
    }

    /// Both go on from where the tween stands.
    Q_INVOKABLE void PlayForward() { Play(true); }
    Q_INVOKABLE void PlayReverse() { Play(false); }
    void Play(bool forward);
    /// Goes to `from` and plays forward.
    Q_INVOKABLE void Restart();
    /// Goes to `from`; a playing tween goes on from there.
    Q_INVOKABLE void ResetToBeginning() { Sample(0); }
    /// Halts where it stands, without finishing.
    Q_INVOKABLE void Stop() { m_IsPlaying = false; }
    bool IsPlaying() const { return m_IsPlaying; }

    /// Goes to a point between `from` (0) and `to` (1).
    void Sample(float progress);
    float Progress() const { return m_Progress; }

    /// Raised with `finished`, for listeners that code adds and removes.
    Event<> OnFinished;

Q_SIGNALS:
    void finished();

protected:
    /// `share` is eased, and may overshoot.
    virtual void Apply(QObject& subject, float share) = 0;

private:
    void OnEnable() override;
    void OnFrame() override;

    float m_Progress = 0;
    float m_DelayLeft = 0;
    bool m_IsForward = true;
    bool m_IsPlaying = false;
};

class TweenAlpha : public Tween {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_FIELD(float, from, 0)
    SCENE_FIELD(float, to, 1)

private:
    void Apply(QObject& subject, float share) override;
};

class TweenScale : public Tween {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_FIELD(float, from, 0)
    SCENE_FIELD(float, to, 1)

private:
    void Apply(QObject& subject, float share) override;
};

class TweenColor : public Tween {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_FIELD(QColor, from, QColor(Qt::white))
    SCENE_FIELD(QColor, to, QColor(Qt::white))

private:
    void Apply(QObject& subject, float share) override;
};

/// Moves a node's position, or an item's offset from its laid-out place (y upward).
class TweenPosition : public Tween {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_FIELD(QVector3D, from, QVector3D())
    SCENE_FIELD(QVector3D, to, QVector3D())

private:
    void Apply(QObject& subject, float share) override;
};

/// Euler angles in degrees; an item turns by z, anticlockwise.
class TweenRotation : public Tween {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_FIELD(QVector3D, from, QVector3D())
    SCENE_FIELD(QVector3D, to, QVector3D())

private:
    void Apply(QObject& subject, float share) override;
};
