#pragma once

#include <QColor>
#include <QHash>
#include <QMatrix4x4>
#include <QSet>
#include <map>
#include <memory>
#include <span>

#include "platform/render/ViewVolume.h"

class QQuick3DMaterial;
struct MeshData;
class QQuick3DNode;

inline QVector4D ToVector(const QColor& color) {
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

/// A cross-section of a band that always turns its face to the camera.
struct RibbonPoint {
    QVector3D position;
    float width = 1;
    QVector4D color;
    /// The texture coordinate along the band; across it, it runs from 0 to 1.
    float u = 0;
};

/// Gathers one picture of a stage. Everything that shares a mesh and a material becomes a single
/// instanced model of Qt's, and so does every ribbon of one material.
class DrawList {
public:
    /// The models, meshes and materials are made below `holder` and go with it.
    explicit DrawList(QQuick3DNode* holder);
    ~DrawList();

    /// A picture that nobody sees need not wait for meshes: it leaves out those still being built, and draws
    /// only a few new ones and nothing that it has drawn before, so that the first drawing of each mesh is
    /// spread over several pictures and costs little else. What it leaves out stays in the scene with nothing
    /// to draw, so that the next picture that is seen finds the meshes of the last one as they were.
    void Begin(const ViewVolume& view, bool isSeen = true);
    /// Whether the last picture left out a mesh that is ready to be drawn, or that it asked the builders for.
    bool LeftReadyMeshesOut() const { return m_LeftReadyMeshesOut; }
    void End();
    const ViewVolume& View() const { return m_View; }

    /// `data` reaches the material's shaders as it is.
    void Add(const QString& mesh, const QString& material, const QMatrix4x4& matrix, QVector4D color,
             QVector4D data = {});
    void AddRibbon(const QString& material, std::span<const RibbonPoint> points);
    /// The mesh, for a drawable that must know its bounds before adding it. A picture that nobody sees takes
    /// only a mesh that is built already: none answers that it is being built, and a later picture takes it.
    std::shared_ptr<const MeshData> MeshToDraw(const QString& name);

    /// This stage's instance of a material file; none, and an error in the log, when it cannot be loaded.
    QObject* Material(const QString& name);

private:
    struct Batch;

    /// None for a mesh that is not built yet, in a picture that is not seen.
    Batch* BatchFor(const QString& mesh, const QString& material);

    QQuick3DNode* m_Holder;
    ViewVolume m_View;
    bool m_IsSeen = true;
    int m_NewMeshes = 0;
    bool m_LeftReadyMeshesOut = false;
    /// The meshes this unseen picture left out: a mesh that a builder finishes halfway through the picture
    /// stays out of all of it, so that no model is drawn with only some of its parts.
    QSet<QString> m_LeftOut;
    std::map<std::pair<QString, QString>, std::unique_ptr<Batch>> m_Batches;
    QHash<QString, QQuick3DMaterial*> m_Materials;
};
