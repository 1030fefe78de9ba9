#pragma once

#include "platform/render/models/MeshData.h"

/// The triangles that the planet's camera can see at some zoom and some place on the screen. It never turns,
/// so the backs of buildings and the insides of overlapping parts need not be drawn.
std::vector<MeshTriangle> SeenByPlanetCamera(const std::vector<MeshTriangle>& triangles);
