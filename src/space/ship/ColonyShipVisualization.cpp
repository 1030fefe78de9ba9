/*
 * Puts a ship's model under a holder, paints it and animates its thruster trails. Spawn empties
 * the holder and makes the model; SpawnSelected builds on it and adds the player's paint. The
 * trails are collected once on creation, and from then on each frame brings them nearer to a
 * shared target length.
 */
#include "space/ship/ColonyShipVisualization.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Maths.h"
#include "platform/scene/Scene.h"
#include "space/ship/ColonyShipManager.h"

ColonyShipVisualization* ColonyShipVisualization::Spawn(const ColonyShipData& ship, SceneObject* holder) {
    for (SceneObject* previous : holder->Children()) {
        previous->SetActive(false);
        previous->Destroy();
    }
    return Scene::Instantiate<ColonyShipVisualization>(ship.m_ColonyShipModel, holder);
}

ColonyShipVisualization* ColonyShipVisualization::SpawnSelected(SceneObject* holder) {
    const ColonyShipData& ship = ColonyShipManager::GetSelectedColonyShipData();
    ColonyShipVisualization* model = Spawn(ship, holder);
    model->ShowShipSkin(ship.GetShipSkin(ColonyShipManager::GetSelectedSkin()));
    return model;
}

void ColonyShipVisualization::OnCreate() {
    m_ThrustersEffects = Object()->GetComponentsInChildren<TrailRenderer>();
    // Flags cannot be chosen, so the place for one stays bare.
    if (SceneObject* decal = Object()->Find("DecalPlacement")) {
        decal->SetActive(false);
    }
}

void ColonyShipVisualization::OnFrame() {
    for (TrailRenderer* trail : m_ThrustersEffects) {
        // The length changes by at most one second per second, so a trail at 0 with a target of
        // 0.5 is full after half a second.
        trail->time = MoveTowards(trail->time, m_ThrustersTarget, FrameClock::Delta());
    }
}

void ColonyShipVisualization::ShowShipSkin(const ShipSkinData& skin) {
    for (MeshRenderer* part : m_Hull->GetComponentsInChildren<MeshRenderer>()) {
        // The paint becomes a suffix of the mesh name: "hull" with the material "red" asks for
        // "hull@red". SpawnSelected does this once, on a fresh model.
        part->SetMesh(part->Mesh() + "@" + skin.m_Material);
    }
    // An empty template means that the paint adds no object of its own.
    if (!skin.m_SkinTemplate.isEmpty()) {
        Scene::Instantiate(skin.m_SkinTemplate, Object());
    }
}

void ColonyShipVisualization::SetHullMaterial(const QString& material) {
    for (MeshRenderer* part : m_Hull->GetComponentsInChildren<MeshRenderer>()) {
        part->SetMaterial(material);
    }
}

void ColonyShipVisualization::ShowShipSelector(bool show) {
    m_ShipSelectionPlane->SetActive(show);
}

void ColonyShipVisualization::ClearTrails() {
    std::ranges::for_each(m_ThrustersEffects, &TrailRenderer::Clear);
}
