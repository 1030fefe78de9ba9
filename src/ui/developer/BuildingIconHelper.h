#pragma once

#include <QImage>

#include "platform/scene/Component.h"

class SceneCamera;

/// Saves what a camera sees as an icon. Give its stage a magenta background, which becomes transparent, and
/// no `smoothEdges`, which would leave a fringe.
class BuildingIconHelper : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Without one it is the first camera below this object.
    SCENE_OPTIONAL_REF(SceneCamera, m_Camera)

    /// Writes a PNG after the next drawn frame; without a name, into generated_icons/ beside the build
    /// folder.
    Q_INVOKABLE void CreateIcon(int width, int height, const QString& name);

    static QImage WithoutBackground(const QImage& picture);
};
