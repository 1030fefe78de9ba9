#pragma once

#include <QVector3D>

#include "platform/scene/Component.h"

class ColonyShip;
class SceneCamera;
class Sector;
class SpaceMapCamera;
class SpaceObject;
struct Gesture;

/// The space map: it owns the loaded sector, the colony ship and the selection, and restores and saves their
/// state. Its static operations answer a neutral value while no map exists.
class SpaceMap : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QPointer<SpaceMap> Instance;
    static inline bool m_SpaceMapDebugMode = false;
    static inline bool sAllowUserInput = true;

    SCENE_REF(Sector, m_Sector)
    SCENE_REF(SpaceMapCamera, m_Camera)
    /// The layer over the 3D view that holds the selectors' panels.
    SCENE_REF(SceneObject, m_Panels)
    SCENE_REF(SceneObject, m_DiscoveryEffect)
    SCENE_REF(SceneObject, m_CompletedEffect)
    SCENE_LIST(SceneObject, m_Backgrounds)

    static void CreateSpaceMap();
    /// Saves the map and destroys it.
    static void DeleteSpaceMap();
    static void Show(bool show);
    static void SetSectorBackground();
    static void OnOrientationChanged();
    static void EnableDebugMode(bool enable);
    static bool IsInDebugMode() { return m_SpaceMapDebugMode; }
    static void AllowUserInput(bool allow) { sAllowUserInput = allow; }

    static ColonyShip* GetColonyShip();
    static bool IsColonyShipAtObject(const SpaceObject* object);
    static QList<SpaceObject*> GetAllSpaceObjects();
    static SpaceObject* GetSpaceObjectByID(const QString& id);
    static int GetNumCompletedSpaceObjects();

    static SpaceObject* GetSelectedSpaceObject();
    /// Selects the object or, in travel mode, sends the ship there.
    static void SelectSpaceObject(SpaceObject* object);
    static void CancelSelection();
    /// Enters travel mode, in which the next object tapped is the ship's destination.
    static void SelectColonyShip(bool show);
    static void ShowShipSelector(bool show);

    static SceneCamera* GetPlanetCamera();
    static void CenterPlanetCameraOnShip(bool ignoreOverride, bool instant);
    static void CenterCameraOnSpaceObject(SpaceObject* object);

    static void PlayPlanetCompletedEffect(SpaceObject* object);
    void PlayDiscoveryEffect(const SpaceObject* object);

    /// The game's very first arrival.
    void GameStart_TriggerColonyShipToJumpIn();
    void SavePlayerData();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFocus(bool focused) override;

    void LoadSavedSector();
    void LoadPlayerData();
    void OnTap(const Gesture& gesture);
    void OrderShipTo(SpaceObject* destination);
    Task PlanetCompletedSequence(QVector3D position);

    SceneRef<ColonyShip> m_ColonyShip;
    SceneRef<SpaceObject> m_SelectedSpaceObject;
};
