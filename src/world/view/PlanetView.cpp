/*
 * Rules elsewhere mark regions as stale, and this component gathers them in a list that it works
 * off late in the frame. A frame first works out which views are in sight, then passes on changed
 * troubles, and then refreshes the stale views, those in sight first. During a catch-up the
 * refresh has a time limit and the guide and the fish wait. The region views are made in
 * OnMapPrepared, which has to run before a region's view is asked for. The selection marker, the
 * hologram and the fish are made at first need and reused.
 */
#include "world/view/PlanetView.h"

#include <QElapsedTimer>

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "planet_ui/weather/WeatherSystem.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshBatch.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Models.h"
#include "platform/render/SceneCamera.h"
#include "platform/render/Transform.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Scene.h"
#include "world/GameWorld.h"
#include "world/buildings/MainBase.h"
#include "world/view/PlanetCamera.h"
#include "world/view/RegionModels.h"
#include "world/view/RegionView.h"

namespace {

/// Nothing that belongs to a region reaches further than this from its middle.
constexpr float REGION_REACH = 22;
constexpr QVector3D PREVIEW_OFFSET(0, 4, 0);
/// The share of a frame behind the loading overlay that goes to bringing regions up to date.
constexpr qint64 CATCH_UP_MILLISECONDS_PER_FRAME = 8;
/// From the touchdown until the landing's dust has surely settled.
constexpr float LANDING_BASE_LIFETIME = 13.7f;

constexpr float SHORTEST_FISH_WAIT = 3;
constexpr float LONGEST_FISH_WAIT = 5.5f;
/// In a sea of fewer regions the fish jumps three times more seldom.
constexpr int SMALL_SEA = 6;

}  // namespace

// Constructor and destructor are defined here, where RegionView is a complete type; the header
// merely declares it, and the unique pointers need the full type to delete their views.
PlanetView::PlanetView() = default;

PlanetView::~PlanetView() = default;

PlanetCamera& PlanetView::Camera() const {
    return *m_Camera;
}

void PlanetView::OnCreate() {
    m_World->m_View = this;
    // Switching the screen reader on or off has the regions refreshed again under the new mode.
    Ormlyn_AccessibilityManager::m_OnAccessibilityModeChanged.Subscribe(this,
                                                                        [this](bool) { MarkAllStale(); });
}

void PlanetView::OnDisable() {
    WeatherSystem::SetWeather(WeatherSystem::EWeatherType::None);
}

void PlanetView::OnMapPrepared() {
    // The views are stored in the order of the regions, because they are looked up by TileIndex()
    // from here on.
    for (LandscapeTile* region : m_World->GetAllTiles()) {
        m_RegionViews.push_back(std::make_unique<RegionView>(*this, *region));
    }
    m_Fog->Reset(GameWorld::GetCurrentClimate());
    m_Camera->ApplyZoomChanges();
    m_Camera->CenterOnTile(m_World->m_CenterX, m_World->m_CenterY, false);
    m_Camera->Snap();
    WeatherSystem::SetWeatherEffectsForClimate(GameWorld::GetCurrentClimate());
}

void PlanetView::MarkStale(LandscapeTile& region) {
    // The flag on the region keeps the list free of duplicates: marking a region three times in a
    // frame adds one entry. RefreshStaleRegions clears the flag.
    if (!std::exchange(region.m_ViewIsStale, true)) {
        m_StaleRegions.push_back(&region);
    }
}

void PlanetView::MarkAllStale() {
    for (LandscapeTile* region : m_World->GetAllTiles()) {
        MarkStale(*region);
    }
}

void PlanetView::OnLateFrame() {
    // Has to come first, as the refresh sorts the regions by whether they are in view.
    UpdateWhatIsInView();
    if (std::exchange(m_World->m_TroublesMayHaveChanged, false)) {
        // Done ahead of the refresh, so that a region marked stale by it is brought up to date in
        // this same frame.
        m_World->ForEachBuilding([](Building& building) { building.ShowChangedTrouble(); });
        if (m_World->m_MainBase) {
            m_World->m_MainBase->ShowChangedTrouble();
        }
    }
    if (m_World->m_NeedToCatchup) {
        // Behind the loading overlay the regions are brought up to date a few at a time, so that their
        // models, moving parts and materials are made and first drawn there, and not all in the frame that
        // lifts it.
        RefreshStaleRegions(CATCH_UP_MILLISECONDS_PER_FRAME);
        return;
    }
    RefreshStaleRegions();
    m_TutorialTargets.FollowGuide();
    UpdateJumpingFish();
}

void PlanetView::UpdateWhatIsInView() {
    const SceneCamera* camera = m_Camera->m_GameCamera;
    const QMatrix4x4 place = Transform(camera).Matrix();
    const QSizeF size(camera->PixelWidth(), camera->PixelHeight());
    // A still camera costs no more than this comparison. With no views yet, the place is not
    // noted, so that the first frame with views does the work even if the camera has not moved
    // since.
    if (m_RegionViews.empty() || (place == m_CulledFrom && size == m_CulledSize)) {
        return;
    }
    m_CulledFrom = place;
    m_CulledSize = size;
    const ViewVolume volume = camera->View();
    for (const std::unique_ptr<RegionView>& view : m_RegionViews) {
        view->SetInView(volume.Sees(view->Region().GetWorldPosition(), REGION_REACH));
    }
}

void PlanetView::RefreshStaleRegions(std::optional<qint64> milliseconds) {
    if (m_StaleRegions.empty()) {
        return;
    }
    // This runs just when some region is stale, so the marker goes out with the refresh that
    // follows a deselection.
    if (m_SelectedTileHighlight && !GameWorld::GetSelectedTile()) {
        m_SelectedTileHighlight->SetActive(false);
    }
    // What is in view first: a region out of view changes no more than its entry in the batch.
    std::ranges::stable_partition(m_StaleRegions, [this](const LandscapeTile* region) {
        return m_RegionViews[region->TileIndex()]->IsInView();
    });
    QElapsedTimer clock;
    clock.start();
    size_t taken = 0;
    // With time to spare, a region whose model the builders have not finished waits for a later frame.
    std::vector<LandscapeTile*> unbuilt;
    // The clock is read between regions, so one that has been started is finished even if it
    // exceeds the limit. Counting by index stays valid if a refresh marks further regions and the
    // list grows.
    while (taken < m_StaleRegions.size() && (!milliseconds || clock.elapsed() < *milliseconds)) {
        LandscapeTile* region = m_StaleRegions[taken++];
        RegionView& view = *m_RegionViews[region->TileIndex()];
        if (milliseconds && view.IsInView() && !view.IsModelReady()) {
            // It keeps its stale flag, since it goes back on the list below; a new mark then adds
            // no second entry.
            unbuilt.push_back(region);
            continue;
        }
        view.Refresh();
        // Cleared after the refresh, so that a mark set on this region meanwhile does not list it
        // twice.
        region->m_ViewIsStale = false;
    }
    // Of ten stale regions with four taken and one of those unbuilt, the six untouched ones move
    // to the front and the unbuilt one goes behind them, which leaves seven.
    m_StaleRegions.erase(m_StaleRegions.begin(), m_StaleRegions.begin() + static_cast<std::ptrdiff_t>(taken));
    m_StaleRegions.insert(m_StaleRegions.end(), unbuilt.begin(), unbuilt.end());
    // The refreshed regions may include the land the tutorial points at, which may have been built
    // on since.
    m_TutorialTargets.PlaceFreeRegion();
}

void PlanetView::PreloadTileModel(const LandscapeTile& region) const {
    if (&region == m_World->GetCenterTile()) {
        Models::BuildAhead({RegionModels::BareLand(), RegionModels::MainBase()});
    } else {
        Models::BuildAhead({RegionModels::OrStandIn(region.GetTileName(true))});
    }
}

SceneObject* PlanetView::GetPivot(const LandscapeTile& region) const {
    return m_RegionViews[region.TileIndex()]->Pivot();
}

void PlanetView::ReadRegion(const LandscapeTile& region) const {
    m_RegionViews[region.TileIndex()]->TakeReaderFocus();
}

void PlanetView::TriggerBuildingAnimation(const LandscapeTile& region, const QString& trigger) const {
    m_RegionViews[region.TileIndex()]->TriggerAnimation(trigger);
}

SceneObject* PlanetView::Spawn(const QString& templatePath, const QVector3D& position) const {
    return Scene::Instantiate(templatePath, m_Scenery, {{"position", position}});
}

SceneObject* PlanetView::CreateNode(const QString& name, const QVector3D& position) const {
    SceneObject* node = Scene::Create(name, m_Scenery);
    Transform(node).SetPosition(position);
    return node;
}

void PlanetView::MoveSelectionMarkerTo(SceneObject* pivot) {
    // The marker becomes a child of the pivot. Should it be destroyed along with one, the guarded
    // pointer reads null and a new marker is made.
    if (!m_SelectedTileHighlight) {
        m_SelectedTileHighlight = Scene::Instantiate("Tiles/TileSelected", pivot);
    }
    if (m_SelectedTileHighlight) {
        m_SelectedTileHighlight->SetParent(pivot, false);
        m_SelectedTileHighlight->SetActive(true);
    }
}

void PlanetView::ShowBuildingPreview(LandscapeTile* region, EBuildingType type) {
    // Both the region that loses the hologram and the one that gains it are refreshed. If they are
    // the same, the second mark has no effect.
    for (LandscapeTile* changed : {std::exchange(m_PreviewedRegion, region), region}) {
        if (changed) {
            MarkStale(*changed);
        }
    }
    // Hiding a preview before one was shown creates nothing.
    if (region && !m_BuildingPreview) {
        m_BuildingPreview = Spawn("Tiles/BuildingPreview", {});
    }
    if (!m_BuildingPreview) {
        return;
    }
    m_BuildingPreview->SetActive(region);
    if (region) {
        Transform(m_BuildingPreview).SetPosition(region->GetWorldPosition() + PREVIEW_OFFSET);
        m_BuildingPreview->GetComponentInChildren<MeshRenderer>()->SetMesh(RegionModels::PreviewMesh(type));
    }
}

void PlanetView::StartLanding() {
    m_LandingBase = Spawn("Misc/LandingBase_New", m_World->GetCenterTile()->GetWorldPosition());
}

void PlanetView::TouchDown() {
    if (m_LandingBase) {
        m_LandingBase->GetComponentInChildren<Animator>()->SetTrigger("Finish");
        // The delay lets the closing animation and the dust play out before the object goes.
        m_LandingBase->Destroy(LANDING_BASE_LIFETIME);
    }
}

void PlanetView::UpdateJumpingFish() {
    const QList<LandscapeTile*>& sea = m_World->GetDiscoveredOceanTiles();
    // The order matters: the timer runs down just while the world ticks and some sea has been
    // discovered.
    if (!m_World->IsTicking() || sea.isEmpty() || (m_FishJumpTimer -= FrameClock::Delta()) > 0) {
        return;
    }
    // Six or more sea regions give a wait of 3 to 5.5 seconds, five or fewer one of 9 to 16.5.
    m_FishJumpTimer = Roll(SHORTEST_FISH_WAIT, LONGEST_FISH_WAIT) * (sea.size() < SMALL_SEA ? 3 : 1);
    if (!m_JumpingFish) {
        m_JumpingFish = Spawn("Ocean_Dynamic", {});
    }
    if (m_JumpingFish) {
        // It jumps whenever it is switched on.
        m_JumpingFish->SetActive(false);
        Transform(m_JumpingFish)
            .SetPosition(sea.at(m_Dice.bounded(static_cast<int>(sea.size())))->GetWorldPosition());
        Transform(m_JumpingFish).SetRotation(Rotation::Euler(0, Roll(0, 360), 0));
        m_JumpingFish->SetActive(true);
    }
}
