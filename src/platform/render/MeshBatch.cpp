#include "platform/render/MeshBatch.h"

#include "platform/render/DrawList.h"

void MeshBatch::Set(int index, const QString& mesh, QVector3D worldPosition, const QString& ownMaterial) {
    m_Entries[index] = {mesh, ownMaterial, worldPosition};
}

void MeshBatch::Draw(DrawList& list) {
    const QVector4D tint = Tint();
    for (const auto& [index, entry] : m_Entries) {
        if (!entry.mesh.isEmpty() && list.View().Sees(entry.position, reach)) {
            QMatrix4x4 matrix;
            matrix.translate(entry.position);
            list.Add(entry.mesh, entry.material.isEmpty() ? material : entry.material, matrix, tint);
        }
    }
}
