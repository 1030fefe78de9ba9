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

/// The bars and the task line lie along the edges.
bool IsAtEdge(QPointF target, QSizeF screen) {
    const QRectF clearMiddle(0.15, 0.25, 0.7, 0.55);
    return !clearMiddle.contains(target.x() / screen.width(), target.y() / screen.height());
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
        mayShow ? m_CurrentTarget->PlaceIn(m_Arrow->parentItem()) : std::nullopt;
    if (area) {
        Place(*area);
        if (!m_Arrow->isVisible()) {
            m_CurrentTarget->OnPointedAt.Raise(IsAtEdge(area->center(), m_Arrow->parentItem()->size()));
        }
    }
    m_Arrow->setVisible(area.has_value());
}

void TutorialHighlightArrow::Place(const QRectF& targetArea) {
    const EArrowRotation direction =
        m_ArrowDirection == Auto ? AutomaticDirection(targetArea.center(), m_Arrow->parentItem()->size())
                                 : m_ArrowDirection;
    PlaceArrowClear(*m_Arrow, targetArea, m_CurrentTarget ? m_CurrentTarget->Object() : nullptr,
                    -DEGREES[direction]);
}

QVariant TutorialHighlightArrow::Aim() const {
    return AimOfArrow(*m_Arrow);
}

const TutorialHighlightObject_Base* TutorialHighlightArrow::Target() const {
    return m_CurrentTarget;
}
