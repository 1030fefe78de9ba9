#pragma once

#include "foundation/SaveGame.h"
#include "platform/text/Localization.h"
#include "platform/text/Log.h"
#include "platform/text/NumberFormat.h"

/// Shorthands that all of the space map's classes use.
namespace space {

inline constexpr Log LOG("Space");

inline SaveGame::SpaceMap_Data& MapRecord() {
    return *SaveGame::saveGame->spaceMapData;
}

inline SaveGame::PlayerData& PlayerRecord() {
    return *SaveGame::saveGame->playerData;
}

inline bool HasShipEverJumpedIn() {
    return SaveGame::ToBool(SaveGame::saveGame->generalData->m_InitialShipJumpedIn);
}

inline QString Text(const QString& key) {
    return Localization::Get(key);
}

/// The text of a key with its placeholder "XX" filled in.
inline QString Text(const QString& key, const QString& value) {
    return Text(key).replace("XX", value);
}

inline QString UpperText(const QString& key) {
    return Localization::ToUpper(Text(key));
}

/// "SECTOR 1": the player counts from 1.
inline QString SectorTitle() {
    return UpperText("@S_Sector") + " " + QString::number(qint64{MapRecord().m_CurrentSectorIndex} + 1);
}

/// With group separators.
inline QString Grouped(qint64 number) {
    return NumberFormat::Format(number, "N0");
}

}  // namespace space
