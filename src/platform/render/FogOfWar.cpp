#include "platform/render/FogOfWar.h"

#include "platform/render/DrawList.h"
#include "platform/render/FogTextures.h"
#include "platform/scene/Maths.h"

namespace {
constexpr int CELLS = FogMask::SIZE;
/// The width of an opening's soft rim, half inside and half outside its radius.
constexpr float RIM = 14;
constexpr float LAYER_SIZE = 1600;
/// While it veils the whole view, the layer lies above the tallest building.
constexpr float COVER_HEIGHT = 24;
}  // namespace

FogOfWar::FogOfWar() {
    Reset();
}

void FogOfWar::Reset() {
    m_Density.fill(char(255), qsizetype(CELLS) * CELLS);
}

QPointF FogOfWar::ToCell(QVector3D worldPosition) const {
    return QPointF((worldPosition.x() - area.x()) / area.width(),
                   (worldPosition.z() - area.y()) / area.height()) *
           CELLS;
}

void FogOfWar::SetAlpha(QVector3D worldPosition, float radius, float alpha) {
    const float rim = std::min(RIM, radius);
    const QVector3D reach = QVector3D(1, 0, 1) * (radius + rim / 2);
    const QPointF center = ToCell(worldPosition);
    // The outermost cells stay covered, because the texture repeats them beyond the area.
    const QRect cells = QRectF(ToCell(worldPosition - reach), ToCell(worldPosition + reach)).toAlignedRect() &
                        QRect(1, 1, CELLS - 2, CELLS - 2);
    for (int y = cells.top(); y <= cells.bottom(); ++y) {
        for (int x = cells.left(); x <= cells.right(); ++x) {
            const auto distance = float(
                std::hypot((x + 0.5 - center.x()) * area.width(), (y + 0.5 - center.y()) * area.height()) /
                CELLS);
            const float density = Lerp(1.0f, Clamp01(alpha), (radius - distance) / rim + 0.5f);
            char& cell = m_Density[y * CELLS + x];
            cell = char(std::min(quint8(cell), quint8(density * 255)));
        }
    }
}

float FogOfWar::AlphaAt(QVector3D worldPosition) const {
    const QPointF cell = ToCell(worldPosition);
    const auto clamped = [](qreal value) { return std::clamp(FloorToInt(value), 0, CELLS - 1); };
    return float(quint8(m_Density[clamped(cell.y()) * CELLS + clamped(cell.x())])) / 255;
}

void FogOfWar::Draw(DrawList& list) {
    QObject* look = list.Material(material);
    if (auto* mask = look ? look->findChild<FogMask*>() : nullptr; mask && mask->textureData() != m_Density) {
        mask->setTextureData(m_Density);
    }
    if (look) {
        look->setProperty("cover", m_Cover);
        const auto shade = look->property("shade").value<QVector3D>();
        SetDepthColor(QColor::fromRgbF(shade.x(), shade.y(), shade.z()));
    }
    QMatrix4x4 matrix;
    matrix.translate(float(area.center().x()), m_Cover > 0 ? COVER_HEIGHT : WorldMatrix()(1, 3),
                     float(area.center().y()));
    matrix.scale(LAYER_SIZE);
    list.Add("Shapes/Plane", material, matrix, Tint(),
             QVector4D(float(area.x()), float(area.y()), float(area.width()), float(area.height())));
}
