#pragma once

#include <QQmlListProperty>

#include "platform/render/AnimationTrack.h"

/// A named movement of an Animator, made of tracks that run together.
class AnimationClip : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<AnimationTrack> tracks READ Tracks)
    Q_CLASSINFO("DefaultProperty", "tracks")

public:
    SCENE_FIELD(QString, name, QString())
    SCENE_FIELD(float, duration, 1)
    SCENE_FIELD(bool, loop, false)
    /// The clip that follows this one.
    SCENE_FIELD(QString, next, QString())

    void Apply(float time) {
        for (AnimationTrack* track : m_Tracks) {
            track->Apply(time, duration);
        }
    }

Q_SIGNALS:
    void started();

private:
    QQmlListProperty<AnimationTrack> Tracks() { return {this, &m_Tracks}; }

    QList<AnimationTrack*> m_Tracks;
};
