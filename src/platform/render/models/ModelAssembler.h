#pragma once

#include <QMatrix4x4>

#include "platform/render/models/ModelShapes.h"

/// Turns the lines of one model into coloured triangles, following its `use` lines.
class ModelAssembler {
public:
    explicit ModelAssembler(const ModelSource& source) : m_Source(source) {}

    /// `paint` names a palette that overrides all others, or is empty.
    std::vector<MeshTriangle> Assemble(const ModelSource::Entry& entry, const QString& paint);
    const QStringList& Errors() const { return m_Errors; }

private:
    /// What a line hands down to the lines inside it.
    struct Scope {
        QMatrix4x4 placement;
        ModelSource::Variables variables;
        QHash<QString, QString> recolored;
        /// The last one that knows a colour decides.
        std::vector<const ModelSource::Palette*> palettes;
        quint32 seed = 1;
        int depth = 0;
    };

    void AddPart(const ModelPart& part, Scope scope);
    void AddUsedModel(const ModelPart& part, Scope scope);
    void AddShape(const ModelPart& part, const Scope& scope);
    void Paint(std::vector<ModelFacet>& facets, const ModelPart& part, const Scope& scope, Dice& dice);
    void ApplySettings(const ModelPart& part, Scope& scope);
    const ModelSource::Palette* PaletteNamed(const QString& name, const ModelPart& part);
    ModelColor ColorNamed(const QString& name, const ModelPart& part, const Scope& scope);

    const ModelSource& m_Source;
    const ModelSource::Palette* m_Paint = nullptr;
    std::vector<MeshTriangle> m_Triangles;
    QStringList m_Errors;
};
