#pragma once

#include "space/objects/SpaceObject.h"

/// A planet of the space map. It carries what the surface is generated from and the colony's mission.
class Planet : public SpaceObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using EPlanetClimate = ::EPlanetClimate;
    using PlanetGenerationParams = ::PlanetGenerationParams;
    using RingSetup = ::RingSetup;

    Planet() : SpaceObject(ESpaceObjectTypes::Planet) {}

    EPlanetClimate Climate() const { return m_GenerationParams.m_Climate; }

    PlanetGenerationParams m_GenerationParams;
    MissionTasks m_MissionTasks;
    MissionRewards m_MissionRewards;

private:
    void OnLoadFromSObjData(const SectorData::SObjData& data) override;
    QString GetSpokenDescription() const override;

    void SwitchPlanetType(EPlanetClimate climate);
    void EnsureMission();
};
