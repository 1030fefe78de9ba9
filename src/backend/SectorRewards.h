#pragma once

#include <QMap>
#include <QSet>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

/// What play can earn in each sector, read from the game's sector files: the missions of the planets of the
/// hand-made sectors and their completions, by the sector's index, and for the sectors after them, which are
/// generated from templates, what the generator may give a planet of a template and a sector.
class SectorRewards {
public:
    /// The most of each kind, by the service's item id or the currency's code.
    using Amounts = QMap<QString, int>;
    /// The service's item id of a reward as the game names it ("TimeOrb", "UpgradeKitSmall"), or of
    /// "VirtualCurrency", the currency's code; it throws a BackendRefusal for a name it does not know.
    using ItemOf = std::function<QString(const QString& reward)>;

    /// Reads the hand-made sectors of every version of the campaign (`SavedSectors*.jsonl`, a sector a line,
    /// line i of each the sector of index i) and the templates (`TemplateSectors.jsonl`) from `folder`.
    /// Throws a BackendRefusal that names the file and the line.
    static SectorRewards Read(const QString& folder, const ItemOf& itemOf);

    /// What the mission of the planet `planetId` of the sector of `sectorIndex` pays at the most, twice its
    /// rewards (an advert doubles them); nothing when that sector holds no such planet.
    std::optional<Amounts> OfPlanet(int sectorIndex, const QString& planetId) const;
    /// The most that any planet's mission of the sector pays, of each kind.
    Amounts MostOfAnyPlanet(int sectorIndex) const;
    /// The template whose object the planet is, in a generated sector; all planets of one sector are of one.
    /// -1 in a hand-made sector.
    int TemplateOf(int sectorIndex, const QString& planetId) const;
    /// What the completion of the sector of `sectorIndex` pays at the most.
    Amounts OfSector(int sectorIndex) const;
    int HandMadeCount() const { return static_cast<int>(m_HandMade.size()); }

private:
    struct Sector {
        QMap<QString, Amounts> planets;
        Amounts completion;
    };

    /// What the generator gives: a planet's mission, before an advert doubles it, and a sector's completion.
    Amounts GeneratedPlanet(int sectorIndex) const;
    Amounts GeneratedSector(int sectorIndex) const;

    std::vector<Sector> m_HandMade;
    /// The ids of the objects of each template that generation may make a planet.
    std::vector<QSet<QString>> m_Templates;
    QString m_Currency;
    QStringList m_GeneratedPlanetItems;
    QStringList m_GeneratedSectorItems;
};
