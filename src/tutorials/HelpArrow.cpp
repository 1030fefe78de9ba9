#include "tutorials/HelpArrow.h"

#include <QQuickItem>

#include "tutorials/highlight/TargetPlace.h"

namespace {

/// A world object that has left the screen is pointed at from the edge, so the player knows where to pan.
QRectF KeptOnScreen(const QRectF& area, QSizeF screen) {
    constexpr double MARGIN = 0.05;
    const auto inside = [](double value, double length) {
        return std::clamp(value, MARGIN * length, (1 - MARGIN) * length);
    };
    const bool isWorldPoint = area.isEmpty();
    return isWorldPoint ? QRectF(inside(area.x(), screen.width()), inside(area.y(), screen.height()), 0, 0)
                        : area;
}

}  // namespace

void HelpArrow::OnCreate() {
    Instance = this;
}

void HelpArrow::Show(SceneObject* target, int iAngle) {
    if (Instance && std::exchange(Instance->m_CurrentTarget, target) != target) {
        // The graphic points to the right.
        Instance->m_PreferredRotation = iAngle + 90;
    }
}

void HelpArrow::Hide() {
    Show(nullptr, 0);
}

void HelpArrow::OnLateFrame() {
    const std::optional<QRectF> area = PlaceOfTarget(m_CurrentTarget, m_Widget->parentItem());
    if (area) {
        PlaceArrowClear(*m_Widget, KeptOnScreen(*area, m_Widget->parentItem()->size()), m_CurrentTarget,
                        m_PreferredRotation);
    }
    m_Widget->setVisible(area.has_value());
}

QVariant HelpArrow::Aim() const {
    return AimOfArrow(*m_Widget);
}
