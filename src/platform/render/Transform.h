#pragma once

#include <QMatrix4x4>

#include "platform/render/Math3D.h"

class QQuick3DNode;

/// The place of a 3D scene object: a handle to make on the spot, as in `Transform(ship).SetPosition(p)`.
/// For none, or for a 2D object, it reads as the origin and ignores changes.
class Transform {
public:
    /// Takes a SceneObject, one of its components, or its node.
    explicit Transform(const QObject* object);

    QVector3D Position() const;
    void SetPosition(QVector3D position);
    QVector3D LocalPosition() const;
    void SetLocalPosition(QVector3D position);

    QQuaternion Rotation() const;
    void SetRotation(const QQuaternion& rotation);
    QQuaternion LocalRotation() const;
    void SetLocalRotation(const QQuaternion& rotation);

    QVector3D LocalScale() const;
    void SetLocalScale(QVector3D scale);

    QVector3D Right() const { return Rotation() * Vector::Right; }
    QVector3D Up() const { return Rotation() * Vector::Up; }
    QVector3D Forward() const { return Rotation() * Vector::Forward; }

    void LookAt(QVector3D target, QVector3D up = Vector::Up);
    /// Turns about one of the object's own axes.
    void Rotate(QVector3D localAxis, float degrees);

    QVector3D ToWorld(QVector3D localPoint) const;
    QVector3D ToLocal(QVector3D worldPoint) const;
    QMatrix4x4 Matrix() const;

private:
    QQuick3DNode* m_Node;
};
