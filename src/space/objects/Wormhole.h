#pragma once

#include "space/objects/SpaceObject.h"

/// The way into a sector, or out of it.
class Wormhole : public SpaceObject {
    Q_OBJECT
    QML_ELEMENT

public:
    Wormhole() : SpaceObject(ESpaceObjectTypes::Wormhole) {}

    bool CanJumpThrough() const { return m_Jumpable && !m_StartingWormhole; }
    /// The point from which the ship arrives, or towards which it leaves.
    QVector3D GetInOutPoint() const { return GetPosition() + m_InOutHelper; }

    bool m_Jumpable = true;
    bool m_StartingWormhole = false;

private:
    void OnLoadFromSObjData(const SectorData::SObjData& data) override;

    QVector3D m_InOutHelper;
};
