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

/// The picture of PaintClouds, for a material to sample.
class CloudTexture : public QQuick3DTextureData {
    Q_OBJECT
    QML_ELEMENT

public:
    CloudTexture();

    /// Starts painting the picture on another thread, so that the first fog to need it finds it done.
    static void PaintAhead();
};
