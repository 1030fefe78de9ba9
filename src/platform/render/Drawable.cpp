/*
 * Keeps one list of the enabled drawables of all scenes, which DrawAll filters by scene manager.
 * Enabling adds a drawable that sits on a 3D node; disabling or destroying takes it out.
 */
#include "platform/render/Drawable.h"

#include <QtQuick3D/private/qquick3dnode_p.h>
#include <QtQuick3D/private/qquick3dobject_p.h>

#include "platform/render/DrawList.h"

namespace {
const QQuick3DSceneManager* SceneOf(const QQuick3DNode* node) {
    return QQuick3DObjectPrivate::get(node)->sceneManager;
}
}  // namespace

Drawable::~Drawable() {
    Unlist();
}

void Drawable::OnEnable() {
    m_Node = qobject_cast<QQuick3DNode*>(Object()->GetHost());
    if (m_Node) {
        m_Slot = s_Enabled.size();
        s_Enabled.push_back(this);
    }
}

void Drawable::OnDisable() {
    Unlist();
}

void Drawable::Unlist() {
    if (m_Slot) {
        // The last entry takes over the freed slot, so removal needs no search but changes the
        // order. For the last entry itself both assignments change nothing.
        s_Enabled.back()->m_Slot = m_Slot;
        s_Enabled[*m_Slot] = s_Enabled.back();
        s_Enabled.pop_back();
        m_Slot.reset();
    }
}

void Drawable::DrawAll(const QQuick3DNode* sceneRoot, DrawList& list) {
    const QQuick3DSceneManager* scene = SceneOf(sceneRoot);
    // A Draw must not enable or disable drawables, since that would alter the list during this
    // loop.
    for (Drawable* drawable : s_Enabled) {
        if (SceneOf(drawable->m_Node) == scene) {
            drawable->Draw(list);
        }
    }
}

QMatrix4x4 Drawable::WorldMatrix() const {
    return m_Node ? m_Node->sceneTransform() : QMatrix4x4();
}

QVector4D Drawable::Tint() const {
    QVector4D tint = ToVector(color);
    for (const QQuick3DNode* node = m_Node; node; node = node->parentNode()) {
        // Opacities of 0.5 on a node and its parent leave a quarter of the alpha.
        tint[3] *= node->visible() ? node->localOpacity() : 0;
    }
    return tint;
}
