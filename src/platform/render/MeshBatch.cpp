/*
 * Keeps a mesh name, a material and a position under each number, and on drawing offers those in
 * view to the draw list. The entries are placed in the world directly, so the batch's own node
 * does not move them.
 */
#include "platform/render/MeshBatch.h"

#include "platform/render/DrawList.h"
#include "platform/render/Models.h"
#include "platform/render/models/ModelLibrary.h"

void MeshBatch::Set(int index, const QString& mesh, QVector3D worldPosition, const QString& ownMaterial) {
    // A number that is in use already is overwritten.
    m_Entries[index] = {mesh, ownMaterial, worldPosition};
}

void MeshBatch::Draw(DrawList& list) {
    const QVector4D tint = Tint();
    for (const auto& [index, entry] : m_Entries) {
        if (entry.mesh.isEmpty()) {
            continue;
        }
        // A model is built when it is first drawn; until then, it is measured by the batch's reach.
        const std::shared_ptr<const MeshData> built = Models::Library().BuiltMesh(entry.mesh);
        // Entries are neither turned nor scaled, so adding the position is enough to place the
        // mesh's bounding sphere.
        const bool isInView = built ? list.View().Sees(entry.position + built->center, built->radius)
                                    : list.View().Sees(entry.position, reach);
        if (isInView) {
            QMatrix4x4 matrix;
            matrix.translate(entry.position);
            list.Add(entry.mesh, entry.material.isEmpty() ? material : entry.material, matrix, tint);
        }
    }
}
