#include "platform/render/FogTextures.h"

#include "platform/render/models/Dice.h"
#include "platform/scene/Maths.h"

namespace {
constexpr int CLOUD_SIZE = 256;

using Field = std::vector<float>;

size_t At(int x, int y) {
    return size_t((y & (CLOUD_SIZE - 1)) * CLOUD_SIZE + (x & (CLOUD_SIZE - 1)));
}

/// Heaps round billows on the field, one in each cell of a grid, each resting on what lies below it.
void AddBillows(Field& heights, int cellsAcross, float steepness, Dice& dice) {
    const Field below = heights;
    const float cell = float(CLOUD_SIZE) / float(cellsAcross);
    for (int index = 0; index < cellsAcross * cellsAcross; ++index) {
        const int middleX = int((float(index % cellsAcross) + dice.Fraction()) * cell);
        const int middleY = int((float(index / cellsAcross) + dice.Fraction()) * cell);
        const float radius = cell * (0.55f + dice.Fraction() * 0.45f);
        for (int y = -int(radius); y <= int(radius); ++y) {
            for (int x = -int(radius); x <= int(radius); ++x) {
                const size_t at = At(middleX + x, middleY + y);
                const float rise = (radius - float(x * x + y * y) / radius) * steepness;
                heights[at] = std::max(heights[at], below[at] + rise);
            }
        }
    }
}

Field Blurred(const Field& field, int reach) {
    Field result = field;
    for (const QPoint step : {QPoint(1, 0), QPoint(0, 1)}) {
        const Field source = result;
        for (int index = 0; index < CLOUD_SIZE * CLOUD_SIZE; ++index) {
            float sum = 0;
            for (int i = -reach; i <= reach; ++i) {
                sum += source[At(index % CLOUD_SIZE + i * step.x(), index / CLOUD_SIZE + i * step.y())];
            }
            result[size_t(index)] = sum / float(2 * reach + 1);
        }
    }
    return result;
}

QByteArray PaintClouds() {
    Dice dice(7);
    Field heights(size_t(CLOUD_SIZE) * CLOUD_SIZE);
    AddBillows(heights, 4, 0.5f, dice);
    AddBillows(heights, 9, 0.5f, dice);
    AddBillows(heights, 21, 0.3f, dice);
    heights = Blurred(heights, 1);
    const Field broad = Blurred(heights, 8);
    const float highest = std::ranges::max(heights);
    QByteArray pixels;
    for (int y = 0; y < CLOUD_SIZE; ++y) {
        for (int x = 0; x < CLOUD_SIZE; ++x) {
            const float height = heights[At(x, y)];
            const float towardsSun = heights[At(x + 2, y - 1)] - heights[At(x - 2, y + 1)];
            const float sun = 0.55f + towardsSun * 0.075f + (height - broad[At(x, y)]) * 0.05f;
            for (const float channel : {height / highest, sun, broad[At(x, y)] / highest, 1.0f}) {
                pixels.append(char(quint8(Clamp01(channel) * 255)));
            }
        }
    }
    return pixels;
}
}  // namespace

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
