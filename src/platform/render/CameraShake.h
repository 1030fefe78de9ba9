#pragma once

#include <QVector3D>

#include "platform/scene/Component.h"

/// Shakes the picture of the stage that it stands in.
class CameraShake : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_FIELD(int, numberOfShakes, 2)
    /// How far the camera moves, in multiples of `distance`.
    SCENE_FIELD(QVector3D, shakeAmount, QVector3D(1, 1, 1))
    /// How far it turns, in degrees.
    SCENE_FIELD(QVector3D, rotationAmount, QVector3D(1, 1, 1))
    SCENE_FIELD(float, distance, 0.1f)
    /// Radians a second; one shake is a whole swing.
    SCENE_FIELD(float, speed, 50)
    /// The share of its strength that each shake loses.
    SCENE_FIELD(float, decay, 0.2f)

    Q_INVOKABLE void Shake() { m_Phase = 0; }
    bool IsShaking() const { return m_Phase.has_value(); }

protected:
    void OnFrame() override;

private:
    std::optional<float> m_Phase;
};
