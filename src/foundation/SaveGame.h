#pragma once

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/save/GlobalRecords.h"
#include "foundation/save/PlanetRecords.h"
#include "platform/scene/Component.h"

/// The owner of everything that is kept between runs: seven global records, and three for each colonised
/// planet. Whoever changes a record saves it and asks `GameManager::SavePreferencesSoon` for a flush.
class SaveGame : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using SaveGameData = save_records::SaveGameData;
    using UnlockData = save_records::UnlockData;
    using ShipStatusData = save_records::ShipStatusData;
    using GeneralData = save_records::GeneralData;
    using SpaceMap_Data = save_records::SpaceMap_Data;
    using SpaceObject_Data = save_records::SpaceObject_Data;
    using ResearchData = save_records::ResearchData;
    using PlayerData = save_records::PlayerData;
    using SelectedShipData = save_records::SelectedShipData;
    using TutorialSaveData = save_records::TutorialSaveData;
    using PellarinSaveData = save_records::PellarinSaveData;
    using PlanetData_HighFrequency = save_records::PlanetData_HighFrequency;
    using PlanetData_LowFrequency = save_records::PlanetData_LowFrequency;
    using PlanetData_UltraLowFrequency = save_records::PlanetData_UltraLowFrequency;
    using SActivePlanetSaveData = save_records::SActivePlanetSaveData;
    using Building_Data = save_records::Building_Data;
    using Building_DataCompressed = save_records::Building_DataCompressed;
    using ProductionBuilding_Compressed = save_records::ProductionBuilding_Compressed;
    using TradePortData_Compressed = save_records::TradePortData_Compressed;
    using Tile_Data = save_records::Tile_Data;
    using Boost_Data = save_records::Boost_Data;

    /// Also keeps the save in a file, which then wins over the key-value store at load.
    SCENE_FIELD(bool, m_PreferSaveFileOverPreferences, false)
    /// The content path of the developers' demo save, a plain export text.
    SCENE_FIELD(QString, m_DemoSaveFile, "data/demo_save.txt")

    static inline QPointer<SaveGame> saveGame;

    SaveGame();
    ~SaveGame() override;

    /// A float as the hundredths that records keep, rounded down.
    static int FromFloat(float value);
    static float ToFloat(int hundredths) { return static_cast<float>(hundredths) / 100.0F; }
    static int FromBool(bool value) { return value ? 1 : 0; }
    static bool ToBool(int flag) { return flag > 0; }

    void LoadAll();
    /// Stores the global records and those of the current planet. It does not flush the store.
    void SaveAll();
    /// Puts the records in memory back to their defaults; what is stored stays.
    void Reset();
    void DEBUG_DeleteAll() { Reset(); }
    /// Whether the flag or any record is there.
    static bool HasLocalSaveGame();
    /// Rewrites the save file, if there is to be one.
    void WriteSaveFile();

    /// The whole save as one text. Making it stores every record.
    QString SaveToExportString(bool encrypt);
    /// Takes the scrambled form. A refused text changes nothing.
    bool LoadFromImportString(const QString& text, bool loadAfterDecrypt);
    /// Takes the plain form: only the save's own keys, and only when every record is there to be read. A
    /// refused text changes nothing.
    bool LoadFromDecryptedString(const QString& text, bool loadAfterDecrypt);
    /// Why a plain export text would be refused, or nothing.
    QString CheckImport(const QString& plainText) const;
    /// The records of a plain export text by their keys, once the whole text has passed the check of an
    /// import; nothing when it would be refused.
    std::optional<QHash<QString, QString>> ReadImport(const QString& plainText) const;
    void LoadDemoSaveFile();

    // Ids that may be changed by the call itself are taken by value.
    bool HasActivePlanetSave(const QString& id) const;
    SActivePlanetSaveData* GetActivePlanetSave(const QString& id) const;
    void AddActivePlanetSave(QString id, bool makeActive);
    void SelectActivePlanetSave(QString id);
    void MakeActivePlanet(SActivePlanetSaveData* slot);
    void DeleteActivePlanetSave(QString id);
    void DeleteAllActivePlanetSaves();
    QStringList GetActivePlanetIDs() const;
    int GetActivePlanetSavesCount() const;

    // These are never null.
    UnlockData* unlockData;
    GeneralData* generalData;
    SpaceMap_Data* spaceMapData;
    ResearchData* researchData;
    PlayerData* playerData;
    TutorialSaveData* tutorialData;
    PellarinSaveData* pellarinData;

    // The records of the current planet; null in space.
    PlanetData_HighFrequency* planetData_HighFrequency = nullptr;
    PlanetData_LowFrequency* planetData_LowFrequency = nullptr;
    PlanetData_UltraLowFrequency* planetData_UltraLowFrequency = nullptr;

protected:
    void OnCreate() override;

private:
    struct GlobalRecords;

    void PointAtPlanet(SActivePlanetSaveData* slot);
    QStringList GetGlobalKeys() const;
    /// Whether any global or planet record is in the store, whatever the flag says.
    bool HasAnyRecord() const;
    /// Adds the planets whose records are there to those of the player record. Answers whether there were
    /// any.
    bool FindStrandedPlanets();
    void DropColoniesWithoutRecords();
    void ImportSaveFile();
    void LoadFromStore();

    std::unique_ptr<GlobalRecords> m_Globals;
    /// The global records in the order of loading and export.
    std::vector<SaveGameData*> m_AllData;
    std::vector<std::unique_ptr<SActivePlanetSaveData>> m_ActivePlanets;
    QString m_LocalSaveFilePath;
};
