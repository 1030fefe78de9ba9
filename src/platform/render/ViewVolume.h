#pragma once

#include <QVector2D>

#include "platform/render/Math3D.h"

/// What a camera sees at one moment.
struct ViewVolume {
    QVector3D position;
    QVector3D right = Vector::Right;
    QVector3D up = Vector::Up;
    QVector3D forward = Vector::Forward;
    bool orthographic = false;
    /// Half the view's width and height: at depth 1, or at any depth when orthographic.
    QVector2D halfSize{1, 1};
    float nearClip = 1;
    float farClip = 1000;

    /// x and y run from 0 to 1 across the view, y upwards; z is the depth in front of the camera.
    QVector3D ToViewport(QVector3D world) const;
    QVector3D FromViewport(QVector3D viewport) const;
    bool Sees(QVector3D center, float radius) const;
};
