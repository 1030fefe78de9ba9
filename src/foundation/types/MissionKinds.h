#pragma once

#include "foundation/types/ItemTypes.h"
#include "foundation/types/MissionTypes.h"
#include "platform/text/KindTable.h"

/// What each kind of mission reward gives: an item through the game service, or a building. A new kind is
/// added at the end of `EMissionRewardType`, whose numbers saves and sector files store, and gets a row here.
struct MissionRewardKind {
    EITemType item = EITemType::None;
    EBuildingType unlock = EBuildingType::None;
};

/// What each kind of mission task is called. How large its targets are is part of the mission templates.
struct MissionGoalKind {
    const char* textKey;
};

const KindTable<EMissionRewardType, MissionRewardKind>& MissionRewardKinds();
const KindTable<EMissionGoalTypes, MissionGoalKind>& MissionGoalKinds();
