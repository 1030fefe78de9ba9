#pragma once

#include <memory>

#include "platform/render/models/MeshData.h"
#include "platform/render/models/ModelSource.h"

/// All models of a folder by name. Each is built and lit the first time that it is asked for.
/// "Name@Palette" is the model `Name` painted with another palette.
class ModelLibrary {
public:
    /// Reads every `.model` file below the folder; faults in them are logged.
    explicit ModelLibrary(const QString& folder);

    bool Contains(const QString& name) const;
    const QStringList& Names() const { return m_Source.Names(); }
    /// An unknown name is logged once and gives an empty mesh.
    std::shared_ptr<const MeshData> Mesh(const QString& name);
    /// None while the mesh has not been asked for.
    std::shared_ptr<const MeshData> BuiltMesh(const QString& name) const { return m_Meshes.value(name); }
    size_t BuiltCount() const { return m_Meshes.size(); }
    /// Whether the mesh holds the sun already, or has to be lit as it is drawn.
    bool NeedsLight(const QString& name) const;
    /// The faults of the files and of every model whose name has a folder; the others are only parts.
    QStringList Validate() const;

private:
    MeshData Build(const QString& name) const;
    QString LightOf(const QString& name) const;

    ModelSource m_Source;
    QHash<QString, std::shared_ptr<const MeshData>> m_Meshes;
};
