#pragma once

#include <QStringList>

/// What is wrong with a sector's text: the content checks ask it of every line of the sector files, and the
/// game asks it of each line that it reads, so both report the same. Each fault begins with the path of the
/// member at fault and says what stood there.
class SectorCheck {
public:
    /// A hand-made sector is played as it is written; a template gives only the graph to a generated one.
    enum class Kind { HandMade, Template };

    static QStringList Faults(const QString& text, Kind kind);

    /// Linked objects stand this far apart, so that neither a card nor a lane hides another.
    static constexpr float MIN_LANE_LENGTH = 25;
    static constexpr float MAX_LANE_LENGTH = 40;
    static constexpr int MIN_TEMPLATE_PLANETS = 6;
};
