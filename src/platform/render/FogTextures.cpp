#include "platform/render/FogTextures.h"

#include "platform/render/models/CloudPainter.h"

FogMask::FogMask() {
    setSize({SIZE, SIZE});
    setFormat(R8);
    setTextureData(QByteArray(qsizetype(SIZE) * SIZE, char(255)));
}

CloudTexture::CloudTexture() {
    static const QByteArray pixels = PaintClouds();
    setSize({CLOUD_SIZE, CLOUD_SIZE});
    setFormat(RGBA8);
    setTextureData(pixels);
}
