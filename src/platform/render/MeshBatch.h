#pragma once

#include "platform/render/Drawable.h"

/// Many models that stand still, each under a number and none with an object of its own. Those in view are
/// drawn as instances; the others cost one comparison.
class MeshBatch : public Drawable {
    Q_OBJECT
    QML_ELEMENT

public:
    /// No model of the batch reaches further than this from its position. A model that has been built is
    /// measured exactly.
    SCENE_FIELD(float, reach, 16)

    /// Without a material of its own the model takes the batch's.
    void Set(int index, const QString& mesh, QVector3D worldPosition, const QString& ownMaterial = {});
    void Hide(int index) { m_Entries.erase(index); }
    void Clear() { m_Entries.clear(); }

protected:
    void Draw(DrawList& list) override;

private:
    struct Entry {
        QString mesh;
        QString material;
        QVector3D position;
    };

    std::map<int, Entry> m_Entries;
};
