/*
 * Turns what drawables add during one picture into instanced Qt models, one for each pair of mesh
 * and material. Begin resets the picture's state, Add and AddRibbon collect into batches, and End
 * passes the collected data to the models and empties it again. Batches, models and materials last
 * from picture to picture, so only the first use of a pair pays for making them. An unseen picture
 * may be refused a batch, and its contents are then skipped.
 */
#include "platform/render/DrawList.h"

#include <QQmlComponent>
#include <QQuick3DGeometry>
#include <QQuick3DInstancing>
#include <QtQuick3D/private/qquick3dmodel_p.h>
#include <QtQuick3D/private/qquick3dtexture_p.h>

#include "platform/render/Models.h"
#include "platform/render/models/ModelLibrary.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Scene.h"
#include "platform/text/Content.h"
#include "platform/text/Log.h"

namespace {
const Log LOG("Render");

/// Qt sorts by distance plus the square of this bias, so steps this wide outweigh any distance.
constexpr float DEPTH_BIAS_PER_ORDER = 50;
// Orders should not exceed this: a negative bias would grow again when squared, and order 101
// would sort like order 99.
constexpr int LAST_ORDER = 100;
/// Shaders get the time wrapped round, because a float would grow coarse in a long session.
constexpr double SHADER_TIME_PERIOD = 3600;
/// A mesh costs the rasteriser a few milliseconds when it is first drawn.
constexpr int MOST_NEW_MESHES_UNSEEN = 6;

using Instance = QQuick3DInstancing::InstanceTableEntry;

// Copies the values, so the result stays valid after the vector is cleared.
template <class T>
QByteArray Bytes(const std::vector<T>& values) {
    return {reinterpret_cast<const char*>(values.data()), qsizetype(values.size() * sizeof(T))};
}

class InstanceTable : public QQuick3DInstancing {
public:
    using QQuick3DInstancing::QQuick3DInstancing;

    // Comparing the bytes first spares a new upload when nothing moved since the last picture.
    void Set(const std::vector<Instance>& instances) {
        if (QByteArray bytes = Bytes(instances); bytes != m_Bytes) {
            m_Bytes = std::move(bytes);
            markDirty();
        }
    }

protected:
    QByteArray getInstanceBuffer(int* count) override {
        if (count) {
            *count = int(m_Bytes.size() / qsizetype(sizeof(Instance)));
        }
        return m_Bytes;
    }

private:
    QByteArray m_Bytes;
};

void Upload(const MeshData& mesh, QQuick3DGeometry& geometry) {
    using Attribute = QQuick3DGeometry::Attribute;
    // The stage's lens mirrors the picture, which turns every triangle over.
    std::vector<quint32> indices(mesh.indices.rbegin(), mesh.indices.rend());
    geometry.clear();
    geometry.setStride(sizeof(MeshVertex));
    geometry.setVertexData(Bytes(mesh.vertices));
    geometry.setIndexData(Bytes(indices));
    geometry.setBounds(-Vector::One, Vector::One);
    geometry.addAttribute(Attribute::IndexSemantic, 0, Attribute::U32Type);
    geometry.addAttribute(Attribute::PositionSemantic, offsetof(MeshVertex, position), Attribute::F32Type);
    geometry.addAttribute(Attribute::NormalSemantic, offsetof(MeshVertex, normal), Attribute::F32Type);
    geometry.addAttribute(Attribute::ColorSemantic, offsetof(MeshVertex, color), Attribute::F32Type);
    geometry.addAttribute(Attribute::TexCoord0Semantic, offsetof(MeshVertex, uv), Attribute::F32Type);
    geometry.update();
}

// The fourth row of an affine matrix is constant, so three rows carry the whole transform.
Instance MakeInstance(const QMatrix4x4& matrix, QVector4D color, QVector4D data) {
    return {matrix.row(0), matrix.row(1), matrix.row(2), color, data};
}
}  // namespace

// The model and table belong to the scene below the holder; the batch only points to them.
// Instances and ribbons hold one picture's input, while the rest lasts.
struct DrawList::Batch {
    QQuick3DModel* model = nullptr;
    InstanceTable* table = nullptr;
    bool isDrawable = false;
    /// Made in this picture.
    bool isNew = true;
    std::vector<Instance> instances;
    MeshData ribbons;
};

DrawList::DrawList(QQuick3DNode* holder) : m_Holder(holder) {}

DrawList::~DrawList() {
    // A texture that outlives its material, even as its child, makes Qt write to freed memory.
    for (const QQuick3DMaterial* material : std::as_const(m_Materials)) {
        // Deleting a texture takes it out of its parent's children, so each search finds the next
        // one until none is left. Materials that failed to load are null entries and are skipped.
        while (auto* texture = material ? material->findChild<QQuick3DTexture*>() : nullptr) {
            delete texture;
        }
    }
}

void DrawList::Begin(const ViewVolume& view, bool isSeen) {
    m_View = view;
    m_IsSeen = isSeen;
    m_NewMeshes = 0;
    m_LeftReadyMeshesOut = false;
    m_LeftOut.clear();
}

void DrawList::Add(const QString& mesh, const QString& material, const QMatrix4x4& matrix, QVector4D color,
                   QVector4D data) {
    // Something fully transparent is dropped before the lookup, so it does not cause a batch or
    // mesh to be made.
    if (Batch* batch = color.w() > 0 ? BatchFor(mesh, material) : nullptr) {
        batch->instances.push_back(MakeInstance(matrix, color, data));
    }
}

std::shared_ptr<const MeshData> DrawList::MeshToDraw(const QString& name) {
    if (m_IsSeen) {
        return Models::Library().Mesh(name);
    }
    // A name already left out is not asked for again, even if its mesh has become ready in the
    // meantime; otherwise the parts of one model could be split between pictures.
    std::shared_ptr<const MeshData> mesh =
        m_LeftOut.contains(name) ? nullptr : Models::Library().ReadyMesh(name);
    if (!mesh) {
        m_LeftOut.insert(name);
        m_LeftReadyMeshesOut = true;
    }
    return mesh;
}

void DrawList::AddRibbon(const QString& material, std::span<const RibbonPoint> points) {
    if (points.size() < 2) {
        return;
    }
    // The result can be dereferenced unchecked, because only a batch with a mesh name can be
    // refused.
    Batch& batch = *BatchFor({}, material);
    // Ribbon vertices are already in world space and carry their own colours, so one white
    // identity instance serves them. Assigning instead of appending keeps it single when several
    // ribbons share the material.
    batch.instances = {MakeInstance({}, {1, 1, 1, 1}, {})};
    MeshData& mesh = batch.ribbons;
    for (size_t i = 0; i < points.size(); ++i) {
        const RibbonPoint& point = points[i];
        // The direction spans both neighbours and falls back to the point itself at the ends: of
        // three points, the first uses 1 minus 0, the middle 2 minus 0 and the last 2 minus 1.
        const QVector3D along =
            points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        const QVector3D toEye = m_View.orthographic ? -m_View.forward : m_View.position - point.position;
        const QVector3D across = QVector3D::crossProduct(along, toEye).normalized() * (point.width / 2);
        const auto first = quint32(mesh.vertices.size());
        mesh.vertices.push_back({point.position - across, toEye, point.color, {point.u, 0}});
        mesh.vertices.push_back({point.position + across, toEye, point.color, {point.u, 1}});
        if (i > 0) {
            // Each point adds two vertices, so the second point has first = 2 and joins the pairs
            // 0, 1 and 2, 3 with the triangles 0, 1, 2 and 1, 3, 2.
            mesh.indices.insert(mesh.indices.end(),
                                {first - 2, first - 1, first, first - 1, first + 1, first});
        }
    }
}

void DrawList::End() {
    for (auto& [key, batch] : m_Batches) {
        // A picture that nobody sees is there to hand the rasteriser its new meshes: the rest would be
        // drawn for nothing.
        const bool isShown = batch->isDrawable && !batch->instances.empty() && (m_IsSeen || batch->isNew);
        batch->isNew = false;
        // Qt lets go of the mesh of a model that a picture leaves out, and makes it again for the next
        // picture that shows it: one that nobody sees keeps what the last one showed, with nothing to draw.
        const bool keepsMesh = !isShown && !m_IsSeen && batch->isDrawable && batch->model->visible();
        batch->model->setVisible(isShown || keepsMesh);
        if (isShown) {
            batch->table->Set(batch->instances);
        } else if (keepsMesh) {
            batch->table->Set({});
        }
        if (!batch->ribbons.indices.empty()) {
            // The exchange leaves an empty mesh behind, so the next picture's ribbons start from
            // vertex 0.
            Upload(std::exchange(batch->ribbons, {}), *batch->model->geometry());
        }
        batch->instances.clear();
    }
    for (QQuick3DMaterial* material : std::as_const(m_Materials)) {
        if (material) {
            material->setProperty("time", std::fmod(FrameClock::Now(), SHADER_TIME_PERIOD));
        }
    }
}

QObject* DrawList::Material(const QString& name) {
    // A failed load is stored as null too, so its error is logged once and the file is not tried
    // again.
    if (!m_Materials.contains(name)) {
        QQmlComponent source(&Scene::Engine(), QUrl::fromLocalFile(Content::Path("scenes/" + name + ".qml")));
        auto* material = source.isReady() ? qobject_cast<QQuick3DMaterial*>(source.create()) : nullptr;
        if (material) {
            // The first parent owns the object, and the second places it in the 3D scene.
            material->setParent(m_Holder);
            material->setParentItem(m_Holder);
        } else {
            LOG.Error(QString("'%1' is no material: %2").arg(name, source.errorString().trimmed()));
        }
        m_Materials.insert(name, material);
    }
    return m_Materials.value(name);
}

/// The batch without a mesh holds the material's ribbons.
DrawList::Batch* DrawList::BatchFor(const QString& mesh, const QString& material) {
    const std::pair<QString, QString> key{mesh, material};
    if (const auto found = m_Batches.find(key); found != m_Batches.end()) {
        return found->second.get();
    }
    if (!m_IsSeen && !mesh.isEmpty()) {
        if (m_LeftOut.contains(mesh) || !Models::IsReady(mesh)) {
            m_LeftOut.insert(mesh);
            return nullptr;
        }
        // The seventh new batch of an unseen picture is refused. Nothing is stored for its key, so
        // a later picture can make it.
        if (++m_NewMeshes > MOST_NEW_MESHES_UNSEEN) {
            m_LeftReadyMeshesOut = true;
            return nullptr;
        }
    }
    std::unique_ptr<Batch>& batch = m_Batches[key];
    batch = std::make_unique<Batch>();
    batch->model = new QQuick3DModel;
    batch->model->setParent(m_Holder);
    batch->model->setParentItem(m_Holder);
    batch->table = new InstanceTable(batch->model);
    batch->model->setInstancing(batch->table);
    batch->model->setGeometry(new QQuick3DGeometry(batch->model));
    if (!mesh.isEmpty()) {
        Upload(*Models::Library().Mesh(mesh), *batch->model->geometry());
    }
    if (auto* loaded = static_cast<QQuick3DMaterial*>(Material(material))) {
        QQmlListProperty<QQuick3DMaterial> materials = batch->model->materials();
        materials.append(&materials, loaded);
        // Order 0 gives a bias of 5000 and order 100 gives 0, so lower orders count as farther
        // away. A material without the property counts as order 0.
        batch->model->setDepthBias(float(LAST_ORDER - loaded->property("order").toInt()) *
                                   DEPTH_BIAS_PER_ORDER);
        // A ribbon batch has no geometry until End uploads it, so it is exempt from the check for
        // an empty mesh. Without a material the batch is kept but stays undrawable.
        batch->isDrawable = mesh.isEmpty() || !batch->model->geometry()->indexData().isEmpty();
    }
    return batch.get();
}
