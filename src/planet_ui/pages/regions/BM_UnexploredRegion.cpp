/*
 * Offers the exploration of a region and follows it once it is under way. The tile's state decides
 * between the two forms: Open chooses the fixed parts, such as the Explore button or the instant
 * completion, and Animate keeps the changing ones current. ExploreTile starts the exploration of
 * the selected tile.
 */
#include "planet_ui/pages/regions/BM_UnexploredRegion.h"

#include "accessibility/Ormlyn_BaseElement.h"
#include "foundation/Database.h"
#include "foundation/GameManager.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/MenuText.h"
#include "planet_ui/menu/ProductionRing.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "tutorials/TutorialSystem.h"
#include "world/GameWorld.h"

void BM_UnexploredRegion::Open() {
    BottomMenuPage::Open();
    const LandscapeTile& tile = *BottomMenu::m_CurrentTile;
    const bool isExploring = tile.m_LandscapeState == ELandscapeState::InExploration;
    ShowOffer(tile);
    m_ExploreButton->SetActive(!isExploring);
    BottomMenu::ShowInstaCompleteButton(isExploring);

    ProductionRing& ring = BottomMenu::Ring();
    ring.Show("icon_exploration", ProductionRing::Role::Picture);
    ring.ShowProductionFX(isExploring);
    // That line shows the time left here, which the header tells.
    MenuText::ReaderOf(ring.m_ProductionEfficiency).SetEnabled(false);
    if (isExploring) {
        BottomMenu::SetHeader(Localization::Get("@G_Exploring"));
        ring.SetAmount(Localization::Get("@G_Exploring"));
        ring.PulseSprite();
    } else {
        ring.SetAmount(Localization::ToUpper(Localization::Get("@G_Unexplored")));
    }
    // Comes last, because during an exploration with speech it replaces the plain header above
    // with one that includes the time left.
    Animate();
}

void BM_UnexploredRegion::ShowOffer(const LandscapeTile& tile) {
    const float duration = tile.GetExplorationDuration();
    m_Undiscovered_CostLabel->SetText(
        MenuText::Money(Database::GetFormattedMoneyString(tile.GetExplorationCost())));
    m_Undiscovered_TimeLabel->SetText(MenuText::IsSpoken()
                                          ? Database::FormatTimeString_Accessibility(duration, true)
                                          : Database::GetFormattedTimeString(duration));

    // The fast and cheap mode overrides the tint for both labels. Otherwise a modifier of 0.8
    // counts as better, while 1 or more stays normal.
    const auto tintFor = [](float modifier) {
        if (GameManager::FastAndCheapMode) {
            return QColor(Qt::cyan);
        }
        return modifier < 1 ? Tint::Better : Tint::Normal;
    };
    m_Undiscovered_CostLabel->SetColor(tintFor(GameWorld::Instance->GetExplorationCostModifier()));
    m_Undiscovered_TimeLabel->SetColor(tintFor(GameWorld::Instance->GetExplorationTimeModifier()));
}

void BM_UnexploredRegion::Animate() {
    const LandscapeTile& tile = *BottomMenu::m_CurrentTile;
    // Before the exploration, money is what changes: shortfall and button are checked again on
    // each call, so the button opens up once the colony can pay.
    if (tile.m_LandscapeState != ELandscapeState::InExploration) {
        m_ShortfallLabel->SetText(MenuText::Shortfall(tile.GetExplorationCost()));
        m_ExploreButton->SetInteractable(GameWorld::CanAfford(tile.GetExplorationCost()));
        return;
    }
    m_ShortfallLabel->SetText({});
    BottomMenu::Ring().SetProgress(tile.GetExplorationProgress());
    // The ring's efficiency line carries the countdown here, and its amount line keeps the word
    // set in Open.
    BottomMenu::Ring().SetEfficiency(Database::GetFormattedTimeString(tile.GetRemainingTimer()));
    if (MenuText::IsSpoken()) {
        BottomMenu::SetHeader(Localization::Get("@G_Exploring") + ' ' +
                              MenuText::SpokenRemaining(tile.GetRemainingTimer()));
    }
}

void BM_UnexploredRegion::ExploreTile() {
    // Locked before the exploration starts, so that another tap does not order it twice.
    m_ExploreButton->SetInteractable(false);
    GameWorld::DiscoverSelectedTile();
    TutorialSystem::OnPlanet_ExploreTile();
}
