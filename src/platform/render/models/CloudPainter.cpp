/*
 * Piles four layers of ever smaller balls into a height field, blurs it, and turns the heights
 * into four bytes per pixel. Balls, blurs and slopes reach the field through At, whose wrapping
 * lets them leave by one edge and come in at the opposite one. A single Dice with a constant seed
 * feeds all four layers in turn, so the picture is the same on each run, and another number or
 * order of draws would change it.
 */
#include "platform/render/models/CloudPainter.h"

#include <vector>

#include "platform/render/models/Dice.h"
#include "platform/scene/Maths.h"

namespace {
using Field = std::vector<float>;

// Masking wraps negative coordinates too: -1 becomes 511, and 512 becomes 0. It needs CLOUD_SIZE
// to be a power of two.
size_t At(int x, int y) {
    return size_t((y & (CLOUD_SIZE - 1)) * CLOUD_SIZE + (x & (CLOUD_SIZE - 1)));
}

/// Sinks a ball into the field in each cell of a grid, so that `showing` of its radius stands out.
void AddBillows(Field& heights, int cellsAcross, float showing, Dice& dice) {
    // Balls rest on the surface as it was before this layer. Measured from `heights`, they would
    // climb on one another.
    const Field below = heights;
    const float cell = float(CLOUD_SIZE) / float(cellsAcross);
    for (int index = 0; index < cellsAcross * cellsAcross; ++index) {
        const int row = index / cellsAcross;
        const int middleX = int((float(index % cellsAcross) + dice.Fraction()) * cell);
        const int middleY = int((float(row) + dice.Fraction()) * cell);
        const float radius = cell * (0.5f + dice.Fraction() * 0.5f);
        // With a radius of 100, `showing` at 0.4 and a draw of 0.6, the middle lies 60 deep and
        // the top stands 40 above the surface.
        const float middleHeight =
            below[At(middleX, middleY)] - radius * (1 - showing * (0.4f + dice.Fraction()));
        for (int y = -int(radius); y <= int(radius); ++y) {
            for (int x = -int(radius); x <= int(radius); ++x) {
                const float riseSquared = radius * radius - float(x * x + y * y);
                float& height = heights[At(middleX + x, middleY + y)];
                if (riseSquared > 0) {
                    height = std::max(height, middleHeight + std::sqrt(riseSquared));
                }
            }
        }
    }
}

// Averages along x, then along y, with a running sum, so the cost hardly grows with `reach`. With
// a reach of 2, texel 0 averages 510, 511, 0, 1 and 2.
Field Blurred(Field field, int reach) {
    for (const bool across : {true, false}) {
        const Field source = field;
        for (int line = 0; line < CLOUD_SIZE; ++line) {
            const auto at = [&](int i) { return across ? At(i, line) : At(line, i); };
            float sum = 0;
            for (int i = -reach; i <= reach; ++i) {
                sum += source[at(i)];
            }
            for (int i = 0; i < CLOUD_SIZE; ++i) {
                field[at(i)] = sum / float(2 * reach + 1);
                sum += source[at(i + reach + 1)] - source[at(i - reach)];
            }
        }
    }
    return field;
}
}  // namespace

QByteArray PaintClouds() {
    Dice dice(7);
    Field heights(size_t(CLOUD_SIZE) * CLOUD_SIZE);
    AddBillows(heights, 4, 0.4f, dice);
    AddBillows(heights, 11, 0.5f, dice);
    AddBillows(heights, 24, 0.45f, dice);
    AddBillows(heights, 52, 0.22f, dice);
    heights = Blurred(Blurred(heights, 2), 1);
    const Field nearby = Blurred(Blurred(heights, 7), 7);
    const Field broad = Blurred(nearby, 30);
    const float highest = std::ranges::max(heights);
    const QVector3D toSun = QVector3D(-0.45f, 0.7f, 0.55f).normalized();
    QByteArray pixels;
    for (int y = 0; y < CLOUD_SIZE; ++y) {
        for (int x = 0; x < CLOUD_SIZE; ++x) {
            const float height = heights[At(x, y)];
            // The slope is taken across two texels, hence the 2 as the upward part.
            const QVector3D normal(heights[At(x - 1, y)] - heights[At(x + 1, y)], 2,
                                   heights[At(x, y - 1)] - heights[At(x, y + 1)]);
            const float light = 0.36f + QVector3D::dotProduct(normal.normalized(), toSun) * 0.46f +
                                (height - nearby[At(x, y)]) * 0.018f + (height - broad[At(x, y)]) * 0.009f;
            // Measured against the surroundings, so 0.5 is level with them: 5 above both averages
            // gives 0.5 + 0.06 + 0.225 = 0.785.
            const float relief =
                0.5f + (height - broad[At(x, y)]) * 0.012f + (height - nearby[At(x, y)]) * 0.045f;
            for (const float channel : {relief, light, nearby[At(x, y)] / highest, 1.0f}) {
                pixels.append(char(quint8(Clamp01(channel) * 255)));
            }
        }
    }
    return pixels;
}
