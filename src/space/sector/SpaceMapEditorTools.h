#pragma once

#include "platform/scene/Component.h"

class Sector;
struct SectorData;

/// The sector loader: reads the hand-made sectors, has later ones generated, puts a sector into the scene and
/// moves the player on to the next.
class SpaceMapEditorTools : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QPointer<SpaceMapEditorTools> instance;
    /// The file of hand-made sectors; each tutorial version has its own.
    static inline QString sSectorFilePath = "SpaceMap/SavedSectors 2";

    static inline QString m_TemplateSectorFile = "SpaceMap/TemplateSectors";

    SCENE_REF(Sector, m_CurrentSector)

    /// The content file of a sector path such as "SpaceMap/SavedSectors 2".
    static QString SectorFileOf(QString path);
    /// The lines of a sector file, one record to a line whichever line breaks it uses. A final break adds no
    /// line, but an empty line within the file is kept, so that the lines after it keep their index.
    static QStringList ReadSectorFile(const QString& path);
    static QStringList SplitSectorLines(const QString& text);
    /// The text of a hand-made sector; empty when there is none with this index. What is wrong with it is
    /// logged as a content error.
    static QString GetSectorAsJSONStringByIndex(int index);
    static int GetSectorCount();
    /// The text of a sector made from a random template; empty when no template is usable. A negative
    /// `seedOverride` has the seed drawn at random.
    static QString GenerateNewSector(int sectorIndex, int seedOverride);
    /// The hand-made sector of this index or, after the last of those, a generated one.
    static QString MakeSectorText(int index);

    /// Replaces the sector in the scene. A text that holds no playable sector changes nothing and gives
    /// false.
    bool LoadSectorFromJSON(const QString& text);
    /// Grants the sector's rewards, gives up its colonies and puts the ship into the next sector.
    void LoadNewSector();
    QString GetSectorName() const;

private:
    void OnCreate() override;

    void BuildSector(const SectorData& data);
};
