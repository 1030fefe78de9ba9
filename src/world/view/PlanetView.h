#pragma once

#include <QMatrix4x4>
#include <QPointer>
#include <QRandomGenerator>
#include <memory>
#include <vector>

#include "foundation/types/BuildingTypes.h"
#include "platform/scene/Component.h"
#include "world/view/PlanetFog.h"
#include "world/view/PlanetTutorialTargets.h"

class GameWorld;
class LandscapeTile;
class MeshBatch;
class PlanetCamera;
class RegionView;

/// The picture of the planet. The rules only mark regions as stale; once a frame this brings their views up
/// to date, and switches off whatever is out of sight.
class PlanetView : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(GameWorld, m_World)
    SCENE_REF(PlanetCamera, m_Camera)
    SCENE_REF(PlanetFog, m_Fog)
    SCENE_REF(MeshBatch, m_Regions)
    /// The parent of everything that comes and goes on the planet.
    SCENE_REF(SceneObject, m_Scenery)

    PlanetView();
    ~PlanetView() override;

    PlanetCamera& Camera() const;
    PlanetFog& Fog() const { return *m_Fog; }
    PlanetTutorialTargets& TutorialTargets() { return m_TutorialTargets; }

    void OnMapPrepared();
    void MarkStale(LandscapeTile& region);
    /// Starts building the model that the region shows once explored.
    void PreloadTileModel(const LandscapeTile& region) const;
    SceneObject* GetPivot(const LandscapeTile& region) const;
    /// Moves the screen reader's focus to the region and reads it, where the reader may go there now.
    void ReadRegion(const LandscapeTile& region) const;
    void TriggerBuildingAnimation(const LandscapeTile& region, const QString& trigger) const;

    SceneObject* Spawn(const QString& templatePath, const QVector3D& position) const;
    SceneObject* CreateNode(const QString& name, const QVector3D& position) const;
    void MoveSelectionMarkerTo(SceneObject* pivot);
    /// Shows a building as a hologram on a region, or hides the hologram for none.
    void ShowBuildingPreview(LandscapeTile* region, EBuildingType type);
    const LandscapeTile* PreviewedRegion() const { return m_PreviewedRegion; }
    void StartLanding();
    void TouchDown();
    /// Chance for looks alone. It leaves the game's random source alone, so watching a colony does not change
    /// its fate.
    float Roll(float min, float max) {
        return min + static_cast<float>(m_Dice.bounded(static_cast<double>(max - min)));
    }

protected:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    void MarkAllStale();
    void UpdateWhatIsInView();
    /// All of them; or as many as the time allows, passing over those in view whose models are still being
    /// built.
    void RefreshStaleRegions(std::optional<qint64> milliseconds = {});
    void UpdateJumpingFish();

    /// By region index.
    std::vector<std::unique_ptr<RegionView>> m_RegionViews;
    std::vector<LandscapeTile*> m_StaleRegions;
    PlanetTutorialTargets m_TutorialTargets{*this};
    QRandomGenerator m_Dice;

    // The camera and the stage's size for which the regions in view were last worked out.
    QMatrix4x4 m_CulledFrom;
    QSizeF m_CulledSize;

    QPointer<SceneObject> m_SelectedTileHighlight;
    QPointer<SceneObject> m_BuildingPreview;
    LandscapeTile* m_PreviewedRegion = nullptr;
    QPointer<SceneObject> m_LandingBase;
    QPointer<SceneObject> m_JumpingFish;
    float m_FishJumpTimer = 3;
};
