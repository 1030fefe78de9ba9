#pragma once

#include "foundation/save/GlobalRecords.h"
#include "foundation/types/BuildingTypes.h"
#include "platform/text/KindTable.h"

/// What is looked up by each kind of building, in one row to a kind. A new kind is added at the end of
/// `EBuildingType`, whose numbers saves and content store, and gets a row here, its texts and its icon.
struct BuildingKind {
    /// Its flag in the unlock record; null for a building that has none and so always counts as unlocked.
    /// Which buildings a colony may build before their unlock is a rule of the world's construction.
    int save_records::UnlockData::*unlockFlag;
    EBuildingCategory category;
    /// A planet holds at most one.
    bool isUnique;
    /// Its icon is "buildingicon_" and this.
    const char* icon;
    /// Its name is the text of "@B_" + this + "_Name".
    const char* textName;
    /// Its description is the text of "@H_" + this + "_GeneralInfo".
    const char* helpName;
};

const KindTable<EBuildingType, BuildingKind>& BuildingKinds();
