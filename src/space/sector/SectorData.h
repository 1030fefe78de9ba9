#pragma once

#include <QVector3D>
#include <optional>
#include <vector>

#include "foundation/Database.h"
#include "space/objects/PlanetGenerationParams.h"
#include "space/objects/SpaceObjectTypes.h"
#include "space/sector/SectorRequirements.h"

/// A sector as text holds it: one line of a sector file, or the current sector of a save.
struct SectorData {
    static constexpr NameIndices UNNAMED_OBJECT{0, 0, -1};
    static constexpr NameIndices CAMERA_HELPER_NAME{-1, -1, -1};
    /// The name and the id of a planet entry that only marks where the camera looks after a jump.
    static constexpr const char* CAMERA_HELPER = "CameraPositionHelper";

    struct SObjData {
        QString objName;
        NameIndices objNameIndices = UNNAMED_OBJECT;
        QVector3D transformPos;
        /// The side of a wormhole by which the ship comes or goes.
        QVector3D helperPos{-3, 0, 0};
        QString uniqueID;
        QString forceTutorialOnArrival;
        int accessibilityNavIndex = -1;
        ESpaceObjectTypes sObjType = ESpaceObjectTypes::None;
        PlanetGenerationParams generationParams;
        MissionRewards missionRewards;
        MissionTasks missionTasks;
        bool isJumpable = true;
        bool startingWormhole = false;

        JSON_FIELDS(objName, objNameIndices, transformPos, helperPos, uniqueID, forceTutorialOnArrival,
                    accessibilityNavIndex, sObjType, generationParams, missionRewards, missionTasks,
                    isJumpable, startingWormhole)
    };

    struct LineObjData {
        QString start_ID;
        QString end_ID;

        JSON_FIELDS(start_ID, end_ID)
    };

    /// None if the text is not a sector record; then `faults`, if given, says why.
    static std::optional<SectorData> LoadFromString(const QString& text, QStringList* faults = nullptr);
    QString SaveToString() const;

    int GetObjectOfTypeCount(ESpaceObjectTypes type) const;
    /// Without one there is nowhere to put the ship.
    bool HasStartingWormhole() const;

    std::vector<SObjData> m_SpaceObjectListMaster;
    std::vector<LineObjData> m_LineConnectorsMaster;
    QString m_SectorID;
    NameIndices m_SectorNameIndices;
    SectorRequirements m_Requirements;

    JSON_FIELDS(m_SpaceObjectListMaster, m_LineConnectorsMaster, m_SectorID, m_SectorNameIndices,
                m_Requirements)
};
