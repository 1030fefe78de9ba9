/*
 * Run-length coding for a planet's landscape text, where Expand reverses what Compress writes.
 * Both work in one pass and keep no state.
 */
#include "world/save/LandscapeText.h"

#include "world/PlanetSave.h"

namespace {
constexpr qsizetype LONGEST_PLAIN_RUN = 4;
}

QString LandscapeText::Compress(const QString& landscape) {
    QString compressed;
    bool followsLongRun = false;
    for (qsizetype start = 0, end = 0; start < landscape.size(); start = end) {
        while (end < landscape.size() && landscape[end] == landscape[start]) {
            ++end;
        }
        const qsizetype length = end - start;
        const bool isLong = length > LONGEST_PLAIN_RUN;
        // A plain section gets its own "#" only after a long run, so short runs in a row share one
        // section: "1111122" becomes "#5,1#22". The empty section before a leading "#" expands to
        // nothing.
        if (isLong || followsLongRun) {
            compressed += '#';
        }
        compressed +=
            isLong ? QString::number(length) + ',' + landscape[start] : QString(length, landscape[start]);
        followsLongRun = isLong;
    }
    return compressed;
}

QString LandscapeText::Expand(const QString& compressed, qsizetype maxLength) {
    QString landscape;
    for (const QString& section : compressed.split('#')) {
        const QStringList parts = section.split(',');
        if (parts.size() > 2) {
            SAVE_LOG.Error("Error Loading compressed Landscape. Part '" + section + "' from " + compressed);
            continue;
        }
        // Capping at one past the limit still leaves an oversized result recognisable by its size.
        // A count that isn't a number reads as 0 and adds nothing.
        const qsizetype count = parts.size() == 2 ? std::min<qsizetype>(parts[0].toInt(), maxLength + 1) : 1;
        for (qsizetype done = 0; done < count && landscape.size() <= maxLength; ++done) {
            landscape += parts.last();
        }
    }
    return landscape;
}
