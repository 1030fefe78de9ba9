/*
 * Turns the points into one ribbon for the draw list.
 */
#include "platform/render/LineRenderer.h"

#include "platform/render/DrawList.h"

void LineRenderer::Draw(DrawList& list) {
    const QVector4D tint = Tint();
    std::vector<RibbonPoint> ribbon;
    for (const QVector3D point : m_Points) {
        // The divisor is at least 1, so a single point gives 0 / 1; three points give 0, 0.5 and
        // 1.
        const float along = float(ribbon.size()) / float(std::max<size_t>(m_Points.size() - 1, 1));
        ribbon.push_back({point, width, tint, textureOffset + along * textureScale});
    }
    list.AddRibbon(material, ribbon);
}
