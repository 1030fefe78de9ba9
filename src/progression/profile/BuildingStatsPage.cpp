/*
 * Fills the statistics tab from Database and BuildingStats. A category handler goes through
 * ShowCategory, which picks the category's first building and has UpdateContent deal the buildings
 * out to a fixed set of buttons. UpdateContent ends in BuildingButtonClicked, the same method that
 * a clicked button calls back, so both routes draw the chosen building alike.
 */
#include "progression/profile/BuildingStatsPage.h"

#include "foundation/Database.h"
#include "platform/text/Localization.h"
#include "platform/text/Log.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Toggle.h"
#include "progression/profile/BuildingStats.h"
#include "progression/profile/BuildingStatsButton.h"
#include "ui/SpriteManager.h"

namespace {

const Log LOG("Profile");

}  // namespace

void BuildingStatsPage::ShowCategory(EBuildingCategory category) {
    m_CurrentCategory = category;
    // The earlier choice may belong to another category, so it starts over with the first
    // building. The category must not be empty, as first() needs an element.
    m_CurrentBuilding = Database::GetBuildingsForCategory(category, true).first();
    // The enum value is one more than the index of its toggle: value 2 checks index 1.
    m_CategoryButtons[static_cast<int>(category) - 1]->SetCheckedSilently(true);
    UpdateContent();
}

void BuildingStatsPage::UpdateContent() {
    const QList<EBuildingType> buildings = Database::GetBuildingsForCategory(m_CurrentCategory, true);
    const auto buttons = m_BuildingButtons->GetComponentsInChildren<BuildingStatsButton>();
    if (buildings.size() > std::ssize(buttons)) {
        LOG.Error(QString("Not enough building buttons! Have %1 buttons in UI, but the category %2 needs %3")
                      .arg(buttons.size())
                      .arg(EnumName(m_CurrentCategory))
                      .arg(buildings.size()));
    }
    for (int index = 0; index < std::ssize(buttons); ++index) {
        // value() yields None past the end of the list, and Init hides such a button: with 4
        // buildings and 6 buttons, the last two vanish.
        const EBuildingType building = buildings.value(index, EBuildingType::None);
        buttons[index]->Init([this](EBuildingType clicked) { BuildingButtonClicked(clicked); }, building);
        buttons[index]->m_Toggle->SetCheckedSilently(building == m_CurrentBuilding);
    }
    BuildingButtonClicked(m_CurrentBuilding);
}

void BuildingStatsPage::BuildingButtonClicked(EBuildingType building) {
    m_CurrentBuilding = building;
    m_SelectedBuildingLabel->SetText(Database::GetBuildingName(building));
    m_SelectedBuildingSprite->SetSpriteName(SpriteManager::GetSpriteName(building));
    m_SelectedBuildingFlavorText->SetText(Database::GetBuildingDescription(building));

    const QList<BuildingStats::Row> rows = BuildingStats::RowsOf(building);
    for (int index = 0; index < std::ssize(m_StatsLabels); ++index) {
        // The loop runs over all labels and not over the rows, so figures left from a building
        // with more rows do not stay on screen.
        m_StatsLabels[index]->Object()->Parent()->SetActive(index < rows.size());
        if (index < rows.size()) {
            m_StatsLabels[index]->SetText(Localization::Get(rows[index].captionKey) + ":");
            m_StatsValueLabels[index]->SetText(rows[index].value);
            m_StatsValueLabels[index]->SetColor(rows[index].isImproved ? Qt::green : Qt::white);
        }
    }
}
