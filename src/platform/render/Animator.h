#pragma once

#include "platform/render/AnimationClip.h"
#include "platform/scene/Component.h"

/// Plays one of its clips at a time on the game's clock. A trigger starts the clip of that name.
///
///     Animator {
///         initial: "Hover"
///         AnimationClip {
///             name: "Hover"; duration: 2; loop: true
///             AnimationTrack { target: body; property: "y"; values: [5, 6, 5] }
///         }
///     }
class Animator : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<AnimationClip> clips READ Clips)
    Q_CLASSINFO("DefaultProperty", "clips")

public:
    /// The clip that plays first, if any.
    SCENE_FIELD(QString, initial, QString())
    SCENE_FIELD(float, speed, 1)
    /// Goes back to the first clip whenever it is enabled, instead of carrying on.
    SCENE_FIELD(bool, restartOnEnable, false)

    /// A name without a clip is an error in the log.
    Q_INVOKABLE void SetTrigger(const QString& name);
    /// The clip that plays or played last.
    QString CurrentClip() const { return m_Clip ? m_Clip->name : QString(); }

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    QQmlListProperty<AnimationClip> Clips() { return {this, &m_Clips}; }

    QList<AnimationClip*> m_Clips;
    AnimationClip* m_Clip = nullptr;
    float m_Time = 0;
    bool m_IsPlaying = false;
};
