#pragma once

#include "platform/render/Drawable.h"

struct MeshData;

/// Shows a model at its node. Meshes and materials are shared by name, and equal ones are drawn together.
class MeshRenderer : public Drawable {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString mesh READ Mesh WRITE SetMesh)

public:
    /// Four free numbers for the material's shaders.
    SCENE_FIELD(QVector4D, shaderData, QVector4D())
    /// Turns the mesh's -z side to the camera, whatever the node's rotation.
    SCENE_FIELD(bool, billboard, false)

    const QString& Mesh() const { return m_MeshName; }
    /// An empty name shows nothing; an unknown one is an error in the log.
    void SetMesh(const QString& name);

protected:
    void Draw(DrawList& list) override;

private:
    QString m_MeshName;
    std::shared_ptr<const MeshData> m_Mesh;
};
