#pragma once

#include <vector>

#include "platform/render/models/Dice.h"
#include "platform/render/models/MeshData.h"
#include "platform/render/models/ModelSource.h"

/// A flat piece of a shape's surface, which takes one colour.
struct ModelFacet {
    std::vector<MeshTriangle> triangles;
    /// Its place round the shape's axis, by which stripes alternate.
    int column = 0;
};

/// The surface of the shape that a model line names, standing on its own origin and still white.
std::vector<ModelFacet> BuildModelShape(const ModelPart& part, Dice& dice);
