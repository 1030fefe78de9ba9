#include "tutorials/HelpArrow.h"

#include <QQuickItem>

#include "tutorials/highlight/TargetPlace.h"

void HelpArrow::OnCreate() {
    Instance = this;
}

void HelpArrow::Show(SceneObject* target, int iAngle) {
    if (Instance && std::exchange(Instance->m_CurrentTarget, target) != target) {
        // The graphic points to the right.
        Instance->m_Widget->setRotation(iAngle + 90);
    }
}

void HelpArrow::Hide() {
    Show(nullptr, 0);
}

void HelpArrow::OnLateFrame() {
    const std::optional<QRectF> area = PlaceOfTarget(m_CurrentTarget, m_Widget->parentItem());
    if (area) {
        MoveArrowTo(*m_Widget, *area);
    }
    m_Widget->setVisible(area.has_value());
}

QVariant HelpArrow::Aim() const {
    return AimOfArrow(*m_Widget);
}
