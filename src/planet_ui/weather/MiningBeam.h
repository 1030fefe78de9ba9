#pragma once

#include <QVector3D>

#include "platform/scene/Component.h"

class LineRenderer;

/// A beam from its node to the collider under the held pointer. A scene that aims the beam itself
/// disables the component and calls ShootBeamInDir.
class MiningBeam : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(SceneObject, m_BeamStart)
    SCENE_REF(SceneObject, m_BeamEnd)
    SCENE_REF(LineRenderer, m_Line)
    /// How far short of a surface the beam ends.
    SCENE_FIELD(float, beamEndOffset, 1)
    SCENE_FIELD(float, textureScrollSpeed, 8)
    SCENE_FIELD(float, textureLengthScale, 3)

    void ShootBeamInDir(QVector3D start, QVector3D dir);

protected:
    void OnFrame() override;
};
