#pragma once

#include "platform/scene/Component.h"

class TrailRenderer;
struct ColonyShipData;
struct ShipSkinData;

/// The model of a ship class, with its paint, its thruster trails and the ring that marks it as selected.
class ColonyShipVisualization : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(SceneObject, m_Hull)
    SCENE_REF(SceneObject, m_ShipSelectionPlane)

    /// Replaces whatever the holder carries by the model of this class.
    static ColonyShipVisualization* Spawn(const ColonyShipData& ship, SceneObject* holder);
    /// The same for the ship that the player flies, in their paint.
    static ColonyShipVisualization* SpawnSelected(SceneObject* holder);

    void SetHullMaterial(const QString& material);
    void ShowShipSelector(bool show);
    /// The trails grow or shrink to this many seconds of the way.
    void SetThrusterTarget(float seconds) { m_ThrustersTarget = seconds; }
    /// For when the ship is put somewhere else instead of flying there.
    void ClearTrails();

private:
    void OnCreate() override;
    void OnFrame() override;

    void ShowShipSkin(const ShipSkinData& skin);

    std::vector<TrailRenderer*> m_ThrustersEffects;
    float m_ThrustersTarget = 0;
};
