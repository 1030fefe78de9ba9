#include "platform/render/models/ModelLibrary.h"

#include <QDirIterator>
#include <QFile>

#include "platform/render/models/LightBaker.h"
#include "platform/render/models/ModelAssembler.h"

namespace {
QString WithoutPaint(const QString& name) {
    return name.section('@', 0, 0);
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

std::shared_ptr<const MeshData> ModelLibrary::Mesh(const QString& name) {
    std::shared_ptr<const MeshData>& mesh = m_Meshes[name];
    if (!mesh) {
        mesh = std::make_shared<const MeshData>(Build(name));
    }
    return mesh;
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
    if (LightOf(name) != "none") {
        const bool facingViewer = m_Source.Definition(*entry).Option(u"facing") != nullptr;
        triangles =
            BakeLight(triangles, NeedsLight(name) ? BakedLight::Creases : BakedLight::Full, facingViewer);
    }
    return MeshData::FromTriangles(triangles);
}
