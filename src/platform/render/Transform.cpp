/*
 * Reads and writes a 3D node's place through a pointer looked up at construction, which the handle
 * does not own and must not outlive. World setters convert their value and go through the local
 * ones, which check for a missing node.
 */
#include "platform/render/Transform.h"

#include <QtQuick3D/private/qquick3dnode_p.h>

#include "platform/scene/SceneObject.h"

Transform::Transform(const QObject* object)
    : m_Node(object ? qobject_cast<QQuick3DNode*>(SceneObject::Of(object)->GetHost()) : nullptr) {}

QVector3D Transform::Position() const {
    return m_Node ? m_Node->scenePosition() : QVector3D();
}

void Transform::SetPosition(QVector3D position) {
    const QQuick3DNode* parent = m_Node ? m_Node->parentNode() : nullptr;
    SetLocalPosition(parent ? parent->mapPositionFromScene(position) : position);
}

QVector3D Transform::LocalPosition() const {
    return m_Node ? m_Node->position() : QVector3D();
}

void Transform::SetLocalPosition(QVector3D position) {
    if (m_Node) {
        m_Node->setPosition(position);
    }
}

QQuaternion Transform::Rotation() const {
    // Composed by hand, because Qt's own answer is lost below an object that is scaled to nothing.
    QQuaternion rotation;
    for (const QQuick3DNode* node = m_Node; node; node = node->parentNode()) {
        rotation = node->rotation() * rotation;
    }
    return rotation;
}

void Transform::SetRotation(const QQuaternion& rotation) {
    // Local rotation times the inverse of the world one leaves the inverse of the parents':
    // beneath a parent turned 90 degrees about y, a world turn of 120 becomes a local 30.
    SetLocalRotation(LocalRotation() * Rotation().conjugated() * rotation);
}

QQuaternion Transform::LocalRotation() const {
    return m_Node ? m_Node->rotation() : QQuaternion();
}

void Transform::SetLocalRotation(const QQuaternion& rotation) {
    if (m_Node) {
        // SetRotation uses the conjugate as the inverse, which holds only for unit quaternions.
        m_Node->setRotation(rotation.normalized());
    }
}

QVector3D Transform::LocalScale() const {
    return m_Node ? m_Node->scale() : Vector::One;
}

void Transform::SetLocalScale(QVector3D scale) {
    if (m_Node) {
        m_Node->setScale(scale);
    }
}

void Transform::LookAt(QVector3D target, QVector3D up) {
    if (target != Position()) {
        SetRotation(Rotation::Look(target - Position(), up));
    }
}

void Transform::Rotate(QVector3D localAxis, float degrees) {
    SetLocalRotation(LocalRotation() * Rotation::AngleAxis(degrees, localAxis));
}

QVector3D Transform::ToWorld(QVector3D localPoint) const {
    return Matrix().map(localPoint);
}

QVector3D Transform::ToLocal(QVector3D worldPoint) const {
    // Qt gives the identity for a matrix without an inverse, so at a scale of zero the world point
    // comes back unchanged.
    return Matrix().inverted().map(worldPoint);
}

QMatrix4x4 Transform::Matrix() const {
    return m_Node ? m_Node->sceneTransform() : QMatrix4x4();
}
