#pragma once

#include "platform/render/models/MeshData.h"

/// The planet's daylight: a warm sun from the upper left of the screen and a cool sky.
/// content/shaders/Lit.vert lights turning models with the same figures.
namespace Daylight {
/// The direction from which the planet's camera sees everything.
QVector3D ToViewer();
/// The light on a surface that sees the given shares of sun and sky.
QVector3D On(QVector3D normal, float sunShare, float skyShare);
}  // namespace Daylight

enum class BakedLight {
    /// Sun, sky and shadows, for what stands still.
    Full,
    /// Only the darkening of creases, for what turns and is lit as it is drawn.
    Creases,
};

/// Multiplies light into the colours. Triangles are divided where a shadow's edge crosses them, and
/// nowhere else. With `facingViewer`, those that the planet's camera can never see are left out.
std::vector<MeshTriangle> BakeLight(const std::vector<MeshTriangle>& triangles, BakedLight light,
                                    bool facingViewer);
