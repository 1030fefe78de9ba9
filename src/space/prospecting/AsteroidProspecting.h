#pragma once

#include <QVector3D>
#include <limits>

#include "foundation/types/ItemTypes.h"
#include "platform/scene/Component.h"

class Asteroid;
class AsteroidField;
class AsteroidProspectingDisplay;
class CameraShake;
class MiningBeam;
class SceneCamera;

/// The scene in which an asteroid field is prospected. The backend decides the items; the player burns the
/// asteroids with a beam, and each one reveals an item as it bursts.
class AsteroidProspecting : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The catalog item that pays for a run and holds its rewards.
    static constexpr const char* CONTAINER_ID = "AsteroidProspectingResult";

    SCENE_REF(SceneCamera, m_Camera)
    SCENE_REF(SceneObject, m_Beam)
    SCENE_REF(SceneObject, m_BeamStartPos)
    SCENE_REF(MiningBeam, m_MiningBeam)
    SCENE_REF(SceneObject, m_Explosion)
    SCENE_REF(CameraShake, m_Shake)
    SCENE_LIST(Asteroid, m_Asteroids)

    void InitAsteroidProspecting(AsteroidField* asteroidField);
    void BackToSpaceMap();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnFocus(bool focused) override;

    void OnAsteroidContentReceived(const QStringList& itemIds);
    void ReportFailure();
    void SwitchBeam(bool on);
    void ShootBeamAt(QVector3D point);
    void HeatOnly(Asteroid* target);
    void AsteroidHasExploded(Asteroid* asteroid);
    void RevealItem();
    void FinishRun();
    bool AreAllAsteroidsDestroyed() const;

    SceneRef<AsteroidProspectingDisplay> m_ProspectingDisplay;
    SceneRef<Asteroid> m_LockedAsteroid;
    QList<EITemType> m_ItemsToReward;
    bool m_AreRewardsKnown = false;
    bool m_IsBeamOn = false;
    double m_BeamOffAt = -std::numeric_limits<double>::infinity();
};
