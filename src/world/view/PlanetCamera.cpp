#include "world/view/PlanetCamera.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "planet_ui/GameWorldScreen.h"
#include "platform/render/CameraShake.h"
#include "platform/render/SceneCamera.h"
#include "platform/render/StrategyCamera.h"
#include "platform/render/Transform.h"
#include "platform/scene/Maths.h"
#include "ui/ScreenSystem.h"
#include "world/regions/HexGrid.h"

namespace {

struct DistanceRange {
    float closest;
    float farthest;
};

constexpr DistanceRange PORTRAIT_DISTANCES{60, 85};
constexpr DistanceRange LANDSCAPE_DISTANCES{40, 65};

/// World units that a drag across the screen's short side moves the view, at a pan speed of 1.
constexpr float PAN_FORWARD = 630 * 0.85f;
constexpr float PAN_SIDEWAYS = 630 * 0.55f;
constexpr float GLIDE_DAMPENING = 3;
/// A view that strays too far is put back to this share of the allowed distance.
constexpr float PULL_BACK = 0.9f;
constexpr QVector3D LOWEST_FOLLOW_POINT(-30, 0, 20);
constexpr QVector3D HIGHEST_FOLLOW_POINT(705, 0, 820);

struct ShakeStrength {
    int count;
    float amount;
    float speed;
};

/// By `GameWorld::EShake`.
constexpr std::array<ShakeStrength, 6> SHAKES{
    {{2, 1, 50}, {2, 0.4f, 50}, {2, 0.07f, 40}, {10, 1, 50}, {10, 0.4f, 50}, {10, 0.1f, 40}}};

QVector3D ClampFollowHelperPosition(const QVector3D& position) {
    return {std::clamp(position.x(), LOWEST_FOLLOW_POINT.x(), HIGHEST_FOLLOW_POINT.x()), 0,
            std::clamp(position.z(), LOWEST_FOLLOW_POINT.z(), HIGHEST_FOLLOW_POINT.z())};
}

QVector3D Level(QVector3D direction) {
    direction.setY(0);
    return Vector::Normalized(direction);
}

}  // namespace

void PlanetCamera::ChangeZoom(float amount) {
    // Out past the whole planet is where a player looks for the way back to space.
    if (amount < 0 && m_ZoomLevel <= 0) {
        GameWorldScreen::HintWayToSpace();
    }
    m_ZoomLevel += amount;
    ApplyZoomChanges();
}

void PlanetCamera::ApplyZoomChanges() {
    // With the screen reader as many regions as possible are kept on the screen, where a finger can find
    // them.
    m_ZoomLevel = Ormlyn_AccessibilityManager::IsEnabled() ? 0 : Clamp01(m_ZoomLevel);
    const DistanceRange range =
        ScreenSystem::IsInPortraitOrientation() ? PORTRAIT_DISTANCES : LANDSCAPE_DISTANCES;
    m_RTSCamera->minDistance = range.closest;
    m_RTSCamera->maxDistance = range.farthest;
    m_RTSCamera->distance = Lerp(range.farthest, range.closest, m_ZoomLevel);
    m_RTSCamera->tilt = Lerp(m_RTSCamera->maxTilt, m_RTSCamera->minTilt, m_ZoomLevel);
}

QVector3D PlanetCamera::FollowPoint() const {
    return Transform(m_FollowHelper).Position();
}

void PlanetCamera::MoveFollowPoint(const QVector3D& position) {
    Transform(m_FollowHelper).SetPosition(ClampFollowHelperPosition(position));
}

void PlanetCamera::Pan(QVector2D movement) {
    const QVector2D share = movement / std::min(m_GameCamera->PixelWidth(), m_GameCamera->PixelHeight());
    const Transform camera(m_GameCamera);
    const QVector3D shift = Level(camera.Forward()) * (share.y() * PAN_FORWARD) +
                            Level(camera.Right()) * (share.x() * PAN_SIDEWAYS);
    m_RTSCamera->moveDampening = m_CameraPanMoveDampening;
    MoveFollowPoint(LimitToVisibleArea(FollowPoint() - shift * m_CameraPanSpeed));
}

QVector3D PlanetCamera::LimitToVisibleArea(const QVector3D& target) const {
    const QVector3D focus = target + cameraHelperOffset;
    const QList<LandscapeTile*>& explored = GameWorld::Instance->GetExploredTiles();
    const auto distanceTo = [&](const LandscapeTile* region) {
        return region->GetWorldPosition().distanceToPoint(focus);
    };
    const auto nearest = std::ranges::min_element(explored, {}, distanceTo);
    if (nearest == explored.end() || distanceTo(*nearest) < maxCameraBoundingDistance) {
        return target;
    }
    const QVector3D land = (*nearest)->GetWorldPosition();
    return land + Vector::Normalized(focus - land) * (PULL_BACK * maxCameraBoundingDistance) -
           cameraHelperOffset;
}

void PlanetCamera::CenterOnTile(int x, int y, bool menuOffset) {
    if (!menuOffset) {
        // The rig looks this far past its follow point.
        MoveFollowPoint(HexGrid::WorldPosition(x - 4, y - 4) + QVector3D(1.5f, 0, 2) * HexGrid::sTileHeight);
        return;
    }
    const QVector3D region = HexGrid::WorldPosition(x, y);
    const QVector2D seenAt = m_GameCamera->WorldToScreen(region).toVector2D();
    m_RTSCamera->moveDampening = GLIDE_DAMPENING;
    if (const std::optional<QVector3D> wanted = GroundUnder(ClearOfMenu(seenAt))) {
        // From where the view is now, which during a glide is not yet where the follow point is.
        const std::optional<QVector3D> middle =
            GroundUnder(QVector2D(m_GameCamera->PixelWidth(), m_GameCamera->PixelHeight()) / 2);
        MoveFollowPoint((middle ? *middle - m_RTSCamera->lookOffset : FollowPoint()) + region - *wanted);
    }
}

// The nearest point that keeps a margin to the screen's edges and lies outside the bottom menu: the lower
// part in portrait, the lower left in landscape.
QVector2D PlanetCamera::ClearOfMenu(QVector2D screen) const {
    const float width = m_GameCamera->PixelWidth();
    const float height = m_GameCamera->PixelHeight();
    const bool isPortrait = ScreenSystem::IsInPortraitOrientation();
    const float marginX = 0.1f * (isPortrait ? height : width);
    const float marginY = 0.075f * (isPortrait ? height : width);
    QVector2D clear(std::max(marginX, std::min(screen.x(), width - marginX)),
                    std::max(marginY, std::min(screen.y(), height - 2 * marginY)));
    const QVector2D menuCorner(marginX + 0.5f * width, marginY + 0.45f * height);
    if (isPortrait) {
        if (screen.y() < 0.45f * height) {
            clear.setY(0.5f * height);
        }
    } else if (screen.x() < menuCorner.x() && screen.y() < menuCorner.y()) {
        if (screen.y() < 0.4f * height) {
            clear.setX(menuCorner.x());
        } else {
            clear.setY(menuCorner.y());
        }
    }
    return clear;
}

void PlanetCamera::Snap() {
    m_RTSCamera->Snap();
}

std::optional<QVector3D> PlanetCamera::GroundUnder(QVector2D screen) const {
    return m_GameCamera->ScreenToRay(screen).HitPlane();
}

void PlanetCamera::Shake(GameWorld::EShake kind) {
    const ShakeStrength& strength = SHAKES.at(static_cast<size_t>(kind));
    m_CameraShake->numberOfShakes = strength.count;
    m_CameraShake->shakeAmount = Vector::One * strength.amount;
    m_CameraShake->rotationAmount = Vector::One * strength.amount;
    m_CameraShake->speed = strength.speed;
    m_CameraShake->Shake();
}
