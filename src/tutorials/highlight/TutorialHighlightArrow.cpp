#include "tutorials/highlight/TutorialHighlightArrow.h"

#include <QMap>
#include <QQuickItem>

#include "tutorials/TutorialHighlightObject.h"
#include "tutorials/highlight/TargetPlace.h"
#include "tutorials/highlight/TutorialHighlightingManager.h"
#include "tutorials/highlight/TutorialUIBlocker.h"

namespace {

using enum EArrowRotation;

/// Anticlockwise from pointing right.
const QMap<EArrowRotation, double> DEGREES = {{Up, 90},         {Right, 0},      {Left, 180},
                                              {Down, -90},      {UpRight, 60},   {UpLeft, 120},
                                              {DownRight, -60}, {DownLeft, -120}};

/// Leans to the left, unless the shaft would then leave the screen.
EArrowRotation AutomaticDirection(QPointF target, QSizeF screen) {
    constexpr double RIGHT_EDGE = 0.8;
    const bool isHigh = target.y() < screen.height() / 2;
    if (target.x() > screen.width() * RIGHT_EDGE) {
        return isHigh ? UpRight : DownRight;
    }
    return isHigh ? UpLeft : DownLeft;
}

}  // namespace

void TutorialHighlightArrow::OnCreate() {
    Instance = this;
}

void TutorialHighlightArrow::PointAtObject(const QString& targetName, EArrowRotation arrowDirection,
                                           std::function<void()> onObjectSelected) {
    if (Instance) {
        Instance->m_CurrentTargetName = targetName;
        Instance->m_ArrowDirection = arrowDirection;
        Instance->m_OnObjectSelectedCallback = std::move(onObjectSelected);
        Instance->Follow(TutorialHighlightingManager::GetHighlightTarget(targetName));
        Instance->m_Arrow->setVisible(false);
    }
}

void TutorialHighlightArrow::EndHighlight() {
    PointAtObject({}, Auto, {});
}

void TutorialHighlightArrow::PauseHighlighting(bool pause) {
    if (Instance) {
        Instance->m_HighlightingPaused = pause;
    }
}

void TutorialHighlightArrow::Follow(TutorialHighlightObject_Base* target) {
    if (target == m_CurrentTarget) {
        return;
    }
    if (m_CurrentTarget) {
        m_CurrentTarget->OnObjectSelected.Unsubscribe(this);
    }
    m_CurrentTarget = target;
    if (target) {
        target->OnObjectSelected.Subscribe(this, [this](TutorialHighlightObject_Base*) {
            if (const auto onSelected = std::exchange(m_OnObjectSelectedCallback, {})) {
                onSelected();
            }
        });
    }
}

void TutorialHighlightArrow::OnLateFrame() {
    Follow(TutorialHighlightingManager::GetHighlightTarget(m_CurrentTargetName));
    const bool mayShow = m_CurrentTarget && !m_HighlightingPaused && !TutorialUIBlocker::IsDialogInTheWay();
    const std::optional<QRectF> area =
        mayShow ? PlaceOfTarget(m_CurrentTarget->Object(), m_Arrow->parentItem()) : std::nullopt;
    if (area) {
        Place(*area);
    }
    m_Arrow->setVisible(area.has_value());
}

void TutorialHighlightArrow::Place(const QRectF& targetArea) {
    const EArrowRotation direction =
        m_ArrowDirection == Auto ? AutomaticDirection(targetArea.center(), m_Arrow->parentItem()->size())
                                 : m_ArrowDirection;
    m_Arrow->setPosition(targetArea.center());
    m_Arrow->setRotation(-DEGREES[direction]);
    m_Arrow->setProperty("clearance", std::min(targetArea.width(), targetArea.height()) / 2);
}

QVariant TutorialHighlightArrow::Aim() const {
    const QPointF point = m_Arrow->mapToScene({});
    return m_Arrow->isVisible() ? QVariant(QVariantList{point.x(), point.y()}) : QVariant();
}
