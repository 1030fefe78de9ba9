/*
 * Draws one named mesh with its node's matrix, if its bounding sphere is in view. Setting a name
 * drops the mesh held before, and drawing fetches the new one and keeps it.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/DrawList.h"
#include "platform/render/Models.h"
#include "platform/render/models/ModelLibrary.h"

namespace {
void FaceCamera(QMatrix4x4& matrix, const ViewVolume& view) {
    const std::array axes{view.right, view.up, view.forward};
    for (int i = 0; i < 3; ++i) {
        // Only the axes change: each keeps its length, and so the node's scale, while the position
        // in column 3 stays.
        matrix.setColumn(i, QVector4D(axes[size_t(i)] * matrix.column(i).length(), 0));
    }
}
}  // namespace

void MeshRenderer::SetMesh(const QString& name) {
    m_MeshName = name;
    // Asking for an unknown mesh reports it, also in a run that never draws.
    m_Mesh = name.isEmpty() || Models::Exists(name) ? nullptr : Models::Library().Mesh(name);
}

void MeshRenderer::Draw(DrawList& list) {
    if (m_MeshName.isEmpty()) {
        return;
    }
    if (!m_Mesh) {
        m_Mesh = list.MeshToDraw(m_MeshName);
        // Nothing is drawn without the mesh, and the next draw asks again.
        if (!m_Mesh) {
            return;
        }
    }
    QMatrix4x4 matrix = WorldMatrix();
    if (billboard) {
        FaceCamera(matrix, list.View());
    }
    // Tested after the turn to the camera, which moves a center that is off the origin. The
    // largest scale keeps the sphere around an unevenly stretched mesh.
    if (list.View().Sees(matrix.map(m_Mesh->center), m_Mesh->radius * LargestScale(matrix))) {
        list.Add(m_MeshName, material, matrix, Tint(), shaderData);
    }
}
