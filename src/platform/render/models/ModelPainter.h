#pragma once

#include <QImage>

#include "platform/render/models/MeshData.h"

/// How a model poses for its picture. The defaults are the planet camera's view, a little lower.
struct ModelPose {
    float yaw = 45;
    float pitch = 36;
};

/// Draws a mesh so that it fills a transparent square. It needs no display and no graphics card.
QImage PaintModel(const MeshData& mesh, int size, bool needsLight, ModelPose pose = {});
