/*
 * Loads a folder of model files once, then turns names into lit meshes on demand and keeps them. A
 * mesh is built either by the caller or by a builder thread, which takes a name from m_Waiting and
 * leaves a shared future in m_Begun. The lock covers those two and the count of builders. Finished
 * meshes go into m_Meshes without the lock, as the builders do not touch it, so the calls that
 * read or fill it belong on one thread.
 */
#include "platform/render/models/ModelLibrary.h"

#include <QDirIterator>
#include <QFile>
#include <thread>

#include "platform/render/models/LightBaker.h"
#include "platform/render/models/ModelAssembler.h"

namespace {
// The model's own name: both "Rock@Red" and "Rock" give "Rock".
QString WithoutPaint(const QString& name) {
    return name.section('@', 0, 0);
}

/// Leaves a core or more for the frame and the rasteriser.
size_t BuilderCount() {
    // hardware_concurrency may return 0 when it cannot tell, so one builder is the least; eight
    // threads give four.
    return std::max(1U, std::thread::hardware_concurrency() / 2);
}

void Report(const QStringList& errors) {
    for (const QString& error : errors) {
        qCritical().noquote() << "[Models]" << error;
    }
}
}  // namespace

ModelLibrary::ModelLibrary(const QString& folder) {
    QStringList paths;
    for (QDirIterator files(folder, {"*.model"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        paths << files.next();
    }
    // The iterator promises no order. Sorting fixes which of two models with the same name is
    // kept, since the source refuses the second.
    paths.sort();
    for (const QString& path : paths) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            m_Source.Parse(QDir(folder).relativeFilePath(path), QString::fromUtf8(file.readAll()));
        } else {
            Report({path + ": " + file.errorString()});
        }
    }
    Report(m_Source.Errors());
}

bool ModelLibrary::Contains(const QString& name) const {
    return m_Source.Find(WithoutPaint(name)) != nullptr;
}

ModelLibrary::~ModelLibrary() {
    const std::scoped_lock lock(m_AheadLock);
    // Each builder finds the queue empty after the mesh in hand and returns. The lock is free
    // again before the futures in m_Builders wait for them.
    m_Waiting.clear();
}

std::shared_ptr<const MeshData> ModelLibrary::Mesh(const QString& name) {
    std::shared_ptr<const MeshData>& mesh = m_Meshes[name];
    if (!mesh) {
        const std::optional<Building> ahead = TakeAhead(name);
        mesh = ahead ? ahead->get() : std::make_shared<const MeshData>(Build(name));
    }
    return mesh;
}

/// The mesh that a builder has begun; none when nobody has, and then nobody will.
std::optional<ModelLibrary::Building> ModelLibrary::TakeAhead(const QString& name) {
    const std::scoped_lock lock(m_AheadLock);
    // The caller builds the mesh itself if nobody has begun it, so the name must leave the queue
    // or a builder would build it again.
    m_Waiting.removeOne(name);
    return m_Begun.contains(name) ? std::optional(m_Begun.take(name)) : std::nullopt;
}

void ModelLibrary::BuildAhead(const QStringList& names) {
    const std::scoped_lock lock(m_AheadLock);
    for (const QString& name : names) {
        if (!m_Meshes.contains(name) && !m_Begun.contains(name) && !m_Waiting.contains(name)) {
            m_Waiting.append(name);
        }
    }
    HireBuilders();
}

void ModelLibrary::HireBuilders() {
    std::erase_if(m_Builders, [](const std::future<void>& builder) {
        return builder.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    // The count goes up here and down in BuildWaiting, both under the lock, so a counted builder
    // will look at the queue once more before it leaves. With four allowed, one at work and two
    // names waiting, one more is hired.
    while (m_BuildersAtWork < std::min<size_t>(BuilderCount(), m_Waiting.size())) {
        ++m_BuildersAtWork;
        m_Builders.push_back(std::async(std::launch::async, &ModelLibrary::BuildWaiting, this));
    }
}

std::shared_ptr<const MeshData> ModelLibrary::ReadyMesh(const QString& name) {
    if (std::shared_ptr<const MeshData> built = m_Meshes.value(name)) {
        return built;
    }
    std::shared_ptr<const MeshData> finished;
    {
        const std::scoped_lock lock(m_AheadLock);
        const auto begun = m_Begun.find(name);
        if (begun == m_Begun.end()) {
            m_Waiting.removeOne(name);
            m_Waiting.prepend(name);
            HireBuilders();
            return nullptr;
        }
        if (begun->wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return nullptr;
        }
        finished = begun->get();
        m_Begun.erase(begun);
    }
    m_Meshes.insert(name, finished);
    return finished;
}

/// One builder: it takes the names in turn until none is left.
void ModelLibrary::BuildWaiting() {
    for (;;) {
        std::promise<std::shared_ptr<const MeshData>> result;
        QString name;
        {
            const std::scoped_lock lock(m_AheadLock);
            if (m_Waiting.isEmpty()) {
                --m_BuildersAtWork;
                return;
            }
            name = m_Waiting.takeFirst();
            // The future is published under the same lock that takes the name, so no other thread
            // finds the name in neither place and builds it twice.
            m_Begun.insert(name, result.get_future().share());
        }
        result.set_value(std::make_shared<const MeshData>(Build(name)));
    }
}

bool ModelLibrary::NeedsLight(const QString& name) const {
    return LightOf(name) == "turning";
}

QStringList ModelLibrary::Validate() const {
    ModelAssembler assembler(m_Source);
    for (const QString& name : Names()) {
        if (name.contains('/')) {
            assembler.Assemble(*m_Source.Find(name), {});
        }
    }
    return m_Source.Errors() + assembler.Errors();
}

QString ModelLibrary::LightOf(const QString& name) const {
    const ModelSource::Entry* entry = m_Source.Find(WithoutPaint(name));
    const ModelClause* light = entry ? m_Source.Definition(*entry).Option(u"light") : nullptr;
    // The grammar of "light" demands exactly one name, so names[0] exists.
    return light ? light->names[0] : "baked";
}

MeshData ModelLibrary::Build(const QString& name) const {
    const ModelSource::Entry* entry = m_Source.Find(WithoutPaint(name));
    if (!entry) {
        Report({"There is no model named '" + name + "'"});
        return {};
    }
    ModelAssembler assembler(m_Source);
    std::vector<MeshTriangle> triangles = assembler.Assemble(*entry, name.section('@', 1));
    Report(assembler.Errors());
    // A model with the light "none" skips the baker, one with "turning" gets the Creases bake, and
    // the rest get the Full one.
    if (LightOf(name) != "none") {
        const bool facingViewer = m_Source.Definition(*entry).Option(u"facing") != nullptr;
        triangles =
            BakeLight(triangles, NeedsLight(name) ? BakedLight::Creases : BakedLight::Full, facingViewer);
    }
    return MeshData::FromTriangles(triangles);
}
