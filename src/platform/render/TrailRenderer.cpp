/*
 * Marks the node's world position whenever it has moved far enough, drops marks past their age and
 * draws the rest as one ribbon.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/render/DrawList.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Maths.h"

namespace {
constexpr float SHORTEST_STEP = 0.02f;
}

void TrailRenderer::OnDisable() {
    Drawable::OnDisable();
    // Marks kept here could join the old place to a new one when the trail is enabled again.
    Clear();
}

void TrailRenderer::OnLateFrame() {
    const QVector3D position = WorldMatrix().column(3).toVector3D();
    if (m_Marks.empty() || m_Marks.front().position.distanceToPoint(position) > SHORTEST_STEP) {
        m_Marks.push_front({position, FrameClock::Now()});
    }
    while (!m_Marks.empty() && FrameClock::Now() - m_Marks.back().time > time) {
        m_Marks.pop_back();
    }
}

void TrailRenderer::Draw(DrawList& list) {
    const QVector4D tint = Tint();
    std::vector<RibbonPoint> ribbon;
    for (const Mark& mark : m_Marks) {
        const float age = Clamp01(float(FrameClock::Now() - mark.time) / time);
        // Halfway through its time a mark has 0.6 of the width and half the tint's alpha.
        ribbon.push_back({mark.position, width * (1 - age * 0.8f), tint * QVector4D(1, 1, 1, 1 - age), age});
    }
    list.AddRibbon(material, ribbon);
}
