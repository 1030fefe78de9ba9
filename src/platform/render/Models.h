#pragma once

#include <QImage>
#include <QString>

#include "platform/render/models/ModelPainter.h"

class ModelLibrary;

/// The game's models by name; docs/models.md says how they are written.
namespace Models {
ModelLibrary& Library();
bool Exists(const QString& name);
/// Builds the mesh now, so that its first frame does not stall. It does nothing while nothing is drawn.
void Preload(const QString& name);
/// Starts building these meshes on other threads; asking for one of them later waits only for what is left.
void BuildAhead(const QStringList& names);
/// Whether the mesh can be drawn without waiting for it; if not, it is built ahead of the others. Always true
/// while nothing is drawn.
bool IsReady(const QString& name);
/// A picture of the model on a transparent square.
QImage Icon(const QString& name, int size, ModelPose pose = {});
/// False in a run without a picture.
bool CanBeDrawn();
}  // namespace Models
