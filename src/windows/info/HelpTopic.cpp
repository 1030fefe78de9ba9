/*
 * Reads the help topics from a data file and picks the one that fits a page and its terrain.
 */
#include "windows/info/HelpTopic.h"

#include "platform/text/Content.h"

std::vector<HelpTopic> HelpTopic::All() {
    return Content::Load<std::vector<HelpTopic>>("data/help_topics.json");
}

std::optional<HelpTopic> HelpTopic::Find(BottomMenuPage::EPageID page, ETerrainType terrain) {
    for (const HelpTopic& topic : All()) {
        // A topic without a terrain fits any; the first match wins, so special topics must precede
        // general ones.
        if (std::ranges::count(topic.pages, page) > 0 && topic.terrain.value_or(terrain) == terrain) {
            return topic;
        }
    }
    return std::nullopt;
}
