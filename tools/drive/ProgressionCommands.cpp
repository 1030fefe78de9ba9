#include <QFile>
#include <QJsonDocument>

#include "foundation/GameManager.h"
#include "foundation/GameSettings.h"
#include "foundation/SaveGame.h"
#include "foundation/save/ExportText.h"
#include "online/OnlineServices.h"
#include "platform/device/KeyValueStore.h"
#include "tools/drive/DrivenGame.h"
#include "tools/drive/DriverCommands.h"

namespace {

/// `preparePlayer({player: {m_XP: 1000}, research: {...}, spaceMap: {...}, general: {...}})` overwrites those
/// fields of the stored records. The game has them after its next start.
void PreparePlayer(DrivenGame& game, const QVariantList& arguments) {
    game.Step();
    SaveGame& save = *SaveGame::saveGame;
    const QMap<QString, SaveGame::SaveGameData*> records = {{"player", save.playerData},
                                                            {"research", save.researchData},
                                                            {"spaceMap", save.spaceMapData},
                                                            {"general", save.generalData}};
    for (const auto [name, fields] : arguments.value(0).toMap().asKeyValueRange()) {
        if (!records.contains(name)) {
            throw StepFailure("there is no record called " + name);
        }
        records[name]->Load(QJsonDocument::fromVariant(fields).toJson());
    }
    save.SaveAll();
    KeyValueStore::Flush();
}

/// `prepareItems("TimeOrb", 2)` has the backend put a mission reward into the player's account, through its
/// developer functions.
void PrepareItems(DrivenGame& game, const QVariantList& arguments) {
    game.Wait(1);
    const auto failure = std::make_shared<QString>("the backend did not answer");
    OnlineServices::CallCloudScript(
        "DEBUG_Grant", [failure](OnlineServices_ErrorCodes, const QString& message) { *failure = message; },
        true,
        {{"Amount", arguments.value(1, 1).toInt()}, {"ItemType", ToJson(arguments.value(0).toString())}});
    game.Wait(1);
    if (!failure->isEmpty()) {
        throw StepFailure(*failure);
    }
}

/// `prepareSave("tests/fixtures/late_game_1.0.txt")` replaces the whole save with a plain export text, read
/// from a path relative to the folder that the driver runs in, and followed by the lines of a second argument
/// if there is one. The game plays it after its next start.
void PrepareSave(DrivenGame& game, const QVariantList& arguments) {
    game.Step();
    QFile file(arguments.value(0).toString());
    if (!file.open(QIODevice::ReadOnly)) {
        throw StepFailure(file.fileName() + ": " + file.errorString());
    }
    KeyValueStore::DeleteAll();
    const QString text = QString::fromUtf8(file.readAll()) + arguments.value(1).toString();
    if (!SaveGame::saveGame->LoadFromImportString(export_text::Scramble(text), true)) {
        throw StepFailure("the game refused the save " + file.fileName());
    }
    KeyValueStore::Flush();
}

void SkipTutorials(DrivenGame& game, const QVariantList& /*arguments*/) {
    game.Step();
    GameManager::SkipTutorialsMode = true;
    GameSettings::SaveSettings();
}

const DriverCommands COMMANDS = {
    {"prepareNoTutorials", DriverCommands::Do(SkipTutorials)},
    {"preparePlayer", DriverCommands::Do(PreparePlayer)},
    {"prepareItems", DriverCommands::Do(PrepareItems)},
    {"prepareSave", DriverCommands::Do(PrepareSave)},
};

}  // namespace
