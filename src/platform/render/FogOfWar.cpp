#include "platform/render/FogOfWar.h"

#include "platform/render/DrawList.h"
#include "platform/render/FogTextures.h"
#include "platform/scene/Maths.h"

namespace {
constexpr int CELLS = FogMask::SIZE;
/// The width of an opening's soft rim, half inside and half outside its radius.
constexpr float RIM = 14;
/// How far the cloud reaches beyond the area.
constexpr float REACH = 1600;
/// The layer is patterned by the ground at this height, seen through it.
constexpr float PATTERN_HEIGHT = 1.5f;
/// While it veils the whole view, the layer lies above the tallest building.
constexpr float COVER_HEIGHT = 24;
}  // namespace

FogOfWar::FogOfWar() {
    Reset();
}

void FogOfWar::Reset() {
    m_Density.fill(char(255), qsizetype(CELLS) * CELLS);
    m_AreCloudyPiecesKnown = false;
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
    m_AreCloudyPiecesKnown = false;
}

float FogOfWar::AlphaAt(QVector3D worldPosition) const {
    const QPointF cell = ToCell(worldPosition);
    const auto clamped = [](qreal value) { return std::clamp(FloorToInt(value), 0, CELLS - 1); };
    return float(quint8(m_Density[clamped(cell.y()) * CELLS + clamped(cell.x())])) / 255;
}

float FogOfWar::PieceEdge(int index, bool alongZ) const {
    const qreal start = alongZ ? area.y() : area.x();
    const qreal size = alongZ ? area.height() : area.width();
    // The pieces along the area's rim reach out to the horizon; their cells there are always covered.
    if (index == 0) {
        return float(start) - REACH;
    }
    if (index == PIECES) {
        return float(start + size) + REACH;
    }
    return float(start + size * index / PIECES);
}

void FogOfWar::FindCloudyPieces() {
    static_assert(CELLS % PIECES == 0);
    constexpr int CELLS_PER_PIECE = CELLS / PIECES;
    const auto* density = reinterpret_cast<const quint8*>(m_Density.constData());
    for (int pieceY = 0; pieceY < PIECES; ++pieceY) {
        for (int pieceX = 0; pieceX < PIECES; ++pieceX) {
            // The mask is sampled between cells, so a piece also shows the cloud of the cells round its edge.
            const int left = std::max(0, pieceX * CELLS_PER_PIECE - 1);
            const int right = std::min(CELLS, (pieceX + 1) * CELLS_PER_PIECE + 1);
            const int top = std::max(0, pieceY * CELLS_PER_PIECE - 1);
            const int bottom = std::min(CELLS, (pieceY + 1) * CELLS_PER_PIECE + 1);
            bool isCloudy = false;
            for (int y = top; y < bottom && !isCloudy; ++y) {
                isCloudy = std::any_of(density + y * CELLS + left, density + y * CELLS + right,
                                       [](quint8 cell) { return cell > 0; });
            }
            m_IsPieceCloudy[pieceY * PIECES + pieceX] = isCloudy;
        }
    }
    m_AreCloudyPiecesKnown = true;
}

void FogOfWar::Draw(DrawList& list) {
    QObject* look = list.Material(material);
    if (auto* mask = look ? look->findChild<FogMask*>() : nullptr; mask && mask->textureData() != m_Density) {
        mask->setTextureData(m_Density);
    }
    if (look) {
        look->setProperty("cover", m_Cover);
        look->setProperty("patternHeight", PATTERN_HEIGHT);
        look->setProperty(
            "area", QVector4D(float(area.x()), float(area.y()), float(area.width()), float(area.height())));
        const auto shade = look->property("shade").value<QVector3D>();
        SetDepthColor(QColor::fromRgbF(shade.x(), shade.y(), shade.z()));
    }
    if (!m_AreCloudyPiecesKnown) {
        FindCloudyPieces();
    }
    const float height = m_Cover > 0 ? COVER_HEIGHT : WorldMatrix()(1, 3);
    QMatrix4x4 matrix;
    matrix.translate(0, height, 0);
    // Each piece is drawn where the sight lines to its ground cross the layer.
    const ViewVolume& view = list.View();
    const QVector2D eye(view.position.x(), view.position.z());
    const float toLayer = (view.position.y() - height) / (view.position.y() - PATTERN_HEIGHT);
    for (int pieceY = 0; pieceY < PIECES; ++pieceY) {
        for (int pieceX = 0; pieceX < PIECES; ++pieceX) {
            if (m_Cover <= 0 && !m_IsPieceCloudy[pieceY * PIECES + pieceX]) {
                continue;
            }
            // Neighbours are given the very same edges, so that no seam opens between them.
            const QVector4D ground(PieceEdge(pieceX, false), PieceEdge(pieceY, true),
                                   PieceEdge(pieceX + 1, false), PieceEdge(pieceY + 1, true));
            const QVector2D middle =
                eye + (QVector2D(ground.x() + ground.z(), ground.y() + ground.w()) / 2 - eye) * toLayer;
            const float reach =
                QVector2D(ground.z() - ground.x(), ground.w() - ground.y()).length() / 2 * toLayer;
            if (view.orthographic || view.Sees({middle.x(), height, middle.y()}, reach)) {
                list.Add("Shapes/Plane", material, matrix, Tint(), ground);
            }
        }
    }
}
