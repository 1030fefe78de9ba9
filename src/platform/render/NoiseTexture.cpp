/*
 * Paints a tiling noise picture once and gives the same pixels to each texture. Every channel sums
 * five octaves, from 4 to 64 cells across, each finer and weaker than the one before.
 */
#include "platform/render/NoiseTexture.h"

#include "platform/render/models/Dice.h"
#include "platform/scene/Maths.h"

namespace {
constexpr int SIZE = 256;
constexpr int CHANNELS = 4;
constexpr int COARSEST_GRID = 4;
constexpr int FINEST_GRID = 64;
constexpr float FIRST_WEIGHT = 0.62f;
constexpr float WEIGHT_FALLOFF = 0.55f;

// Flat at both ends, so that neighbouring cells meet without a visible crease.
float Ease(float share) {
    return share * share * (3 - 2 * share);
}

/// Adds random values on a grid, blended smoothly between its points.
void AddOctave(std::vector<float>& field, int cells, float weight, Dice& dice) {
    std::vector<float> grid(size_t(cells) * size_t(cells));
    std::ranges::generate(grid, [&] { return (dice.Fraction() - 0.5f) * weight; });
    // The remainder joins the last column and row to the first, which makes the noise tile.
    const auto at = [&](int x, int y) { return grid[size_t(y % cells * cells + x % cells)]; };
    // `cells` must divide SIZE. With 4 cells the span is 64, so x = 200 lies in column 3, 8 / 64
    // of the way to column 4, which is column 0 again.
    const int span = SIZE / cells;
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const int column = x / span;
            const int row = y / span;
            const float across = Ease(float(x % span) / float(span));
            field[size_t(y * SIZE + x)] += Lerp(Lerp(at(column, row), at(column + 1, row), across),
                                                Lerp(at(column, row + 1), at(column + 1, row + 1), across),
                                                Ease(float(y % span) / float(span)));
        }
    }
}

QByteArray PaintNoise() {
    // The fixed seed gives the same picture in every run. The channels differ because they go on
    // drawing from the same dice.
    Dice dice(11);
    QByteArray pixels(qsizetype(SIZE) * SIZE * CHANNELS, 0);
    for (int channel = 0; channel < CHANNELS; ++channel) {
        std::vector<float> field(size_t(SIZE) * SIZE, 0.5f);
        float weight = FIRST_WEIGHT;
        for (int cells = COARSEST_GRID; cells <= FINEST_GRID; cells *= 2, weight *= WEIGHT_FALLOFF) {
            AddOctave(field, cells, weight, dice);
        }
        for (qsizetype pixel = 0; const float value : field) {
            // The weights add up to about 1.3 around a middle of 0.5, so a sum can leave 0..1 and
            // would not fit a byte.
            pixels[pixel++ * CHANNELS + channel] = char(quint8(Clamp01(value) * 255));
        }
    }
    return pixels;
}
}  // namespace

NoiseTexture::NoiseTexture() {
    static const QByteArray pixels = PaintNoise();
    setSize({SIZE, SIZE});
    setFormat(RGBA8);
    setTextureData(pixels);
}
