/*
 * Fills the help window with the topic of the page open in the bottom menu, chosen by page and by
 * the terrain of the current tile. Open writes the texts and sprites before the window is shown.
 * It also pauses the tutorials, which Close undoes.
 */
#include "windows/info/WindowHelp.h"

#include "planet_ui/BottomMenu.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "windows/WindowSupport.h"
#include "windows/info/HelpTopic.h"
#include "world/regions/LandscapeTile.h"

namespace {

std::optional<HelpTopic> TopicOfOpenPage() {
    const BottomMenuPage* page = BottomMenu::GetCurrentPage();
    const LandscapeTile* tile = BottomMenu::m_CurrentTile;
    // Without a tile the terrain is Invalid, which topics that name no terrain still match.
    return page ? HelpTopic::Find(page->m_PageID, tile ? tile->GetTerrainType() : ETerrainType::Invalid)
                : std::nullopt;
}

}  // namespace

void WindowHelp::Open() {
    WindowSupport::PauseTutorials(true);
    const std::optional<HelpTopic> topic = TopicOfOpenPage();
    const std::pair<Label*, const char*> parts[] = {
        {m_Header, "Header"},
        {m_GeneralHeader, "GeneralHeader"},
        {m_GeneralInfo, "GeneralInfo"},
        {m_SpecificHeader, "SpecificHeader"},
        {m_SpecificInfo, "SpecificInfo"},
    };
    for (const auto& [label, part] : parts) {
        // With no topic the texts read MISSING and the sprites keep what they showed before.
        label->SetText(topic ? Localization::Get(topic->Key(part)) : QString("MISSING"));
    }
    if (topic) {
        m_MainSprite->SetSpriteName(topic->mainSprite);
        m_SpecificSprite->SetSpriteName(topic->specificSprite);
    }
    GameWindow::Open();
}

void WindowHelp::Close() {
    WindowSupport::PauseTutorials(false);
    GameWindow::Close();
}
