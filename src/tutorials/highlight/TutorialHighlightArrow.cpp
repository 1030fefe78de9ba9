/*
 * Keeps one arrow on a target that is known only by its name. The static calls store name,
 * direction and callback in the single instance, and the late frame step looks the name up afresh,
 * so a target may appear, vanish or be replaced meanwhile. That step also places the arrow and
 * holds it back while the view moves. The callback hangs on the subscription to the target, not on
 * the arrow being visible.
 */
#include "tutorials/highlight/TutorialHighlightArrow.h"

#include <QMap>
#include <QQuickItem>

#include "platform/device/Display.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Widget.h"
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
    // In a space of 1000 by 600, a target at (850, 100) gets UpRight and one at (700, 400) gets
    // DownLeft.
    if (target.x() > screen.width() * RIGHT_EDGE) {
        return isHigh ? UpRight : DownRight;
    }
    return isHigh ? UpLeft : DownLeft;
}

/// Near or beyond the screen's edge, or under a bar, a button or the open menu of a region. A target in sight
/// stays where the player is aiming at it.
bool IsOutOfSight(QPointF target, const QQuickItem& space) {
    constexpr double EDGE = 0.06;
    const QRectF inside(EDGE, EDGE, 1 - 2 * EDGE, 1 - 2 * EDGE);
    // Dividing by the size makes the margin a share of the space: at a width of 1000, x = 950
    // gives 0.95, past the limit of 0.94.
    if (!inside.contains(target.x() / space.width(), target.y() / space.height())) {
        return true;
    }
    const SceneObject* guide = Scene::Find("Tutorial Layer");
    return Widget::At(Display::ToScreen(space.mapToScene(target)), Widget::Probe::Tap,
                      guide ? guide->Item() : nullptr) != nullptr;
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
        // OnLateFrame checks the sight of a target only while the arrow is hidden, so even a
        // target that was already followed can be checked again.
        Instance->m_Arrow->setVisible(false);
    }
}

void TutorialHighlightArrow::EndHighlight() {
    // The empty name finds no target, so Follow unsubscribes from the old one, and the empty
    // callback replaces one still waiting.
    PointAtObject({}, Auto, {});
}

void TutorialHighlightArrow::PauseHighlighting(bool pause) {
    if (Instance) {
        Instance->m_HighlightingPaused = pause;
    }
}

void TutorialHighlightArrow::Follow(TutorialHighlightObject_Base* target) {
    // This runs every frame, so without the early return the handler would be subscribed again
    // each time.
    if (target == m_CurrentTarget) {
        return;
    }
    if (m_CurrentTarget) {
        m_CurrentTarget->OnObjectSelected.Unsubscribe(this);
    }
    m_CurrentTarget = target;
    if (target) {
        target->OnObjectSelected.Subscribe(this, [this](TutorialHighlightObject_Base*) {
            // The callback is taken out before it runs, so it fires once at most, and a new one
            // that it sets through PointAtObject is not wiped afterwards.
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
    // A target out of sight is brought into view first, for two seconds at most; a control needs no wait.
    constexpr int FEWEST_FRAMES = 3;
    constexpr int MOST_FRAMES = 120;
    constexpr double AT_REST = 0.5;
    if (area) {
        Place(*area);
        const bool isMoving = (area->center() - m_LastAim).manhattanLength() >= AT_REST;
        if (!m_Arrow->isVisible() && m_FramesBringingIntoView == 0) {
            const bool isOutOfSight = IsOutOfSight(area->center(), *m_Arrow->parentItem());
            m_CurrentTarget->OnPointedAt.Raise(isOutOfSight);
            // Only a target seen as a point, whose area is empty, starts the wait. From 1, the
            // count reaches 4 three frames later, the earliest that a resting target ends it; at
            // 121 it ends regardless.
            m_FramesBringingIntoView = isOutOfSight && area->isEmpty() ? 1 : 0;
        } else if (m_FramesBringingIntoView > 0 &&
                   ((++m_FramesBringingIntoView > FEWEST_FRAMES && !isMoving) ||
                    m_FramesBringingIntoView > MOST_FRAMES)) {
            m_FramesBringingIntoView = 0;
        }
        m_LastAim = area->center();
    } else {
        m_FramesBringingIntoView = 0;
    }
    m_Arrow->setVisible(area.has_value() && m_FramesBringingIntoView == 0);
}

void TutorialHighlightArrow::Place(const QRectF& targetArea) {
    const EArrowRotation direction =
        m_ArrowDirection == Auto ? AutomaticDirection(targetArea.center(), m_Arrow->parentItem()->size())
                                 : m_ArrowDirection;
    // The table counts anticlockwise but PlaceArrowClear clockwise, hence the sign: Up is 90 in
    // the table and is passed as -90.
    PlaceArrowClear(*m_Arrow, targetArea, m_CurrentTarget ? m_CurrentTarget->Object() : nullptr,
                    -DEGREES[direction]);
}

QVariant TutorialHighlightArrow::Aim() const {
    return AimOfArrow(*m_Arrow);
}

const TutorialHighlightObject_Base* TutorialHighlightArrow::Target() const {
    return m_CurrentTarget;
}
