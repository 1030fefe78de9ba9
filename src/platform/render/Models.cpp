/*
 * Gives access to one shared model library, and spares runs that cannot draw the cost of building
 * meshes for the screen. Icons are painted in such runs too.
 */
#include "platform/render/Models.h"

#include <QQuickWindow>

#include "platform/render/models/ModelLibrary.h"
#include "platform/text/Content.h"

ModelLibrary& Models::Library() {
    static ModelLibrary library(Content::Path("models"));
    return library;
}

bool Models::Exists(const QString& name) {
    return Library().Contains(name);
}

void Models::Preload(const QString& name) {
    // An unknown name is passed on even when nothing can be drawn, so that the library reports it.
    if (CanBeDrawn() || !Exists(name)) {
        Library().Mesh(name);
    }
}

void Models::BuildAhead(const QStringList& names) {
    if (CanBeDrawn()) {
        Library().BuildAhead(names);
    }
}

bool Models::IsReady(const QString& name) {
    // Without drawing no mesh is built ahead, so waiting for one would never end.
    return !CanBeDrawn() || Library().ReadyMesh(name) != nullptr;
}

QImage Models::Icon(const QString& name, int size, ModelPose pose) {
    return PaintModel(*Library().Mesh(name), size, Library().NeedsLight(name), pose);
}

bool Models::CanBeDrawn() {
    return QQuickWindow::sceneGraphBackend() != "software" &&
           QQuickWindow::graphicsApi() != QSGRendererInterface::Software;
}
