#pragma once

#include "space/objects/SpaceObject.h"

/// The place where the hangar can be visited.
class SpaceStation : public SpaceObject {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(SceneObject, m_RotationPivot)

    SpaceStation() : SpaceObject(ESpaceObjectTypes::SpaceStation) {}

    /// The template of the current sector's station; three designs take turns.
    static QString GetSpaceStationModelName();

private:
    void OnLoadFromSObjData(const SectorData::SObjData& data) override;
};
