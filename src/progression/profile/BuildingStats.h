#pragma once

#include <QList>
#include <QString>

#include "foundation/types/BuildingTypes.h"

/// What research, skills and upgrade levels do for each kind of building, in words.
class BuildingStats {
public:
    struct Row {
        QString captionKey;
        QString value;
        /// Research or a skill has changed it.
        bool isImproved = false;
        /// The value without the signs that a speech engine stumbles over.
        QString spokenValue;
    };

    static QList<Row> RowsOf(EBuildingType building);
    /// The building's name and all its rows as one text for the screen reader.
    static QString SpokenSummary(EBuildingType building);
};
