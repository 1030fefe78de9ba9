/*
 * Fills the pixels of two textures as they are constructed: a mask that starts fully dense, and a
 * cloud picture that is painted once and shared.
 */
#include "platform/render/FogTextures.h"

#include <future>

#include "platform/render/models/CloudPainter.h"

FogMask::FogMask() {
    setSize({SIZE, SIZE});
    setFormat(R8);
    setTextureData(QByteArray(qsizetype(SIZE) * SIZE, char(255)));
}

namespace {
// The first call starts the thread; get() waits for whatever is left.
std::shared_future<QByteArray>& Clouds() {
    static std::shared_future<QByteArray> clouds = std::async(std::launch::async, PaintClouds).share();
    return clouds;
}
}  // namespace

CloudTexture::CloudTexture() {
    setSize({CLOUD_SIZE, CLOUD_SIZE});
    setFormat(RGBA8);
    setTextureData(Clouds().get());
}

void CloudTexture::PaintAhead() {
    Clouds();
}
