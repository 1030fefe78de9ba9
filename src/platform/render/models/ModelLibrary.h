#pragma once

#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/render/models/MeshData.h"
#include "platform/render/models/ModelSource.h"

/// All models of a folder by name. Each is built and lit the first time that it is asked for.
/// "Name@Palette" is the model `Name` painted with another palette.
class ModelLibrary {
public:
    /// Reads every `.model` file below the folder; faults in them are logged.
    explicit ModelLibrary(const QString& folder);
    ~ModelLibrary();

    bool Contains(const QString& name) const;
    const QStringList& Names() const { return m_Source.Names(); }
    /// An unknown name is logged once and gives an empty mesh.
    std::shared_ptr<const MeshData> Mesh(const QString& name);
    /// Starts building these meshes on other threads, so that asking for one later costs little. A mesh that
    /// no thread has begun yet is built by whoever asks for it first.
    void BuildAhead(const QStringList& names);
    /// The mesh if it is ready, built here or by a builder; none while a builder is still at it. A mesh that
    /// nobody has begun yet goes to the head of the builders' queue. It never waits.
    std::shared_ptr<const MeshData> ReadyMesh(const QString& name);
    /// None while the mesh has not been asked for.
    std::shared_ptr<const MeshData> BuiltMesh(const QString& name) const { return m_Meshes.value(name); }
    size_t BuiltCount() const { return m_Meshes.size(); }
    /// Whether the mesh holds the sun already, or has to be lit as it is drawn.
    bool NeedsLight(const QString& name) const;
    /// The faults of the files and of every model whose name has a folder; the others are only parts.
    QStringList Validate() const;

private:
    using Building = std::shared_future<std::shared_ptr<const MeshData>>;

    MeshData Build(const QString& name) const;
    QString LightOf(const QString& name) const;
    void BuildWaiting();
    /// Under the lock.
    void HireBuilders();
    std::optional<Building> TakeAhead(const QString& name);

    ModelSource m_Source;
    QHash<QString, std::shared_ptr<const MeshData>> m_Meshes;

    // Shared with the builders, under the lock: the names that wait for a builder, and the meshes begun.
    std::mutex m_AheadLock;
    QStringList m_Waiting;
    QHash<QString, Building> m_Begun;
    size_t m_BuildersAtWork = 0;
    /// Last, so that the builders have finished before the rest goes.
    std::vector<std::future<void>> m_Builders;
};
