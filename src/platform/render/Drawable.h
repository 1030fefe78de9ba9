#pragma once

#include <QColor>
#include <QMatrix4x4>

#include "platform/scene/Component.h"

class DrawList;
class QQuick3DNode;

/// Something on a node that a stage draws. It only describes itself, once for each picture, so a run
/// without a picture pays nothing for it.
class Drawable : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// A file below content/scenes/, such as "Materials/Glow".
    SCENE_FIELD(QString, material, "Materials/Baked")
    /// Multiplies the mesh's colours. The `opacity` of the node and its ancestors multiplies the alpha.
    SCENE_FIELD(QColor, color, Qt::white)

    ~Drawable() override;

    void SetMaterial(const QString& name) { material = name; }
    void SetColor(const QColor& value) { color = value; }

    /// Lets every enabled drawable below the root of a stage's scene add itself.
    static void DrawAll(const QQuick3DNode* sceneRoot, DrawList& list);

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void Draw(DrawList& list) = 0;

    QMatrix4x4 WorldMatrix() const;
    /// `color` with the nodes' opacity; its alpha is 0 below a hidden node.
    QVector4D Tint() const;

private:
    void Unlist();

    static inline std::vector<Drawable*> s_Enabled;

    QQuick3DNode* m_Node = nullptr;
    std::optional<size_t> m_Slot;
};
