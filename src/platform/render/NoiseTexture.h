#pragma once

#include <QQmlEngine>
#include <QQuick3DTextureData>

/// Four channels of unrelated fractal noise that tile, for shaders that cover much of the screen.
class NoiseTexture : public QQuick3DTextureData {
    Q_OBJECT
    QML_ELEMENT

public:
    NoiseTexture();
};
