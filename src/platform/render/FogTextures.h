#pragma once

#include <QQmlEngine>
#include <QQuick3DTextureData>

/// How dense the fog is over each part of the map; FogOfWar fills it.
class FogMask : public QQuick3DTextureData {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int SIZE = 256;

    FogMask();
};

/// A tile of billowing cloud that repeats without a seam: red is its height, green how much sun it
/// catches, and blue a smooth noise.
class CloudTexture : public QQuick3DTextureData {
    Q_OBJECT
    QML_ELEMENT

public:
    CloudTexture();
};
