#pragma once

#include "space/objects/PlanetGenerationParams.h"
#include "ui/GameWindow.h"

class AsteroidFieldPage;
class CompletedPlanetPage;
class Label;
class Planet;
class PlanetPage;
class SpaceObject;
class WormholePage;

/// The window of the selected space object. It shows the page of the object's kind and starts what the page
/// offers: a colony, the jump to the next sector, or prospecting.
class WindowSpaceObject : public GameWindow {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Cleared by the window's own close action, but not when the screen manager hides it.
    static inline bool m_IsOpen = false;
    /// Those of the planet last shown.
    static inline PlanetGenerationParams m_CurrentPlanetParams;

    SCENE_REF(Label, m_HeaderLabel)
    SCENE_REF(PlanetPage, m_ContainerPlanet)
    SCENE_REF(CompletedPlanetPage, m_ContainerComplete)
    SCENE_REF(WormholePage, m_ContainerWormhole)
    SCENE_REF(AsteroidFieldPage, m_ContainerAsteroidField)

    void Open() override;
    void CloseWindow() override;

    Q_INVOKABLE void ColonizePlanet();
    Q_INVOKABLE void JumpThroughWormhole();
    Q_INVOKABLE void ShowAsteroidProspectingObject();
    Q_INVOKABLE void OpenShopScreen();

private:
    void ShowPage(const Component* page, const QString& header);
    void ShowPlanet(Planet* planet);
    bool CanAct() const;
    void HandOver();
    void AsteroidProspectingStartResult(bool succeeded);
    void StartProspecting();
    Task ProspectingSequence();
    Task SectorEndSequence();

    SceneRef<SpaceObject> m_SpaceObject;
    /// Its offer has been taken; it can still be tapped while it slides out.
    bool m_HasBeenUsed = false;
    bool m_IsBuying = false;
};
