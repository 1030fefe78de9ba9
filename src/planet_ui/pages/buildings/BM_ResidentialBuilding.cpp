/*
 * Shows who lives in a house, what they eat and whether more are moving in. Open lays out the
 * menu, UpdateUIElements refreshes the labels and the ring's caption, and Animate moves the ring
 * with the tick. All of them work on the menu's current building, which must be a Housing. The
 * ring tells of growth, a full house or a lack of food, in that order.
 */
#include "planet_ui/pages/buildings/BM_ResidentialBuilding.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "accessibility/Ormlyn_BaseElement.h"
#include "foundation/Database.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/MenuText.h"
#include "planet_ui/menu/ProductionRing.h"
#include "planet_ui/menu/RegionalPropertiesButton.h"
#include "planet_ui/popups/PopUpPool.h"
#include "platform/widgets/Label.h"
#include "ui/SpriteManager.h"
#include "world/buildings/Housing.h"

void BM_ResidentialBuilding::Open() {
    BottomMenuPage::Open();
    // The key is chosen through the accessibility manager at each opening, so a reader may get a
    // wording of its own.
    m_CapacityLoweredNote->SetKey(Ormlyn_AccessibilityManager::KeyForReader("@B_Menu_CapacityLowered"));
    BottomMenu::ShowRegionalProperties(true);
    BottomMenu::ShowUpgradeButtons(true);
    BottomMenu::ShowBoostSelectionContainer(true);
    BottomMenu::ShowConnectionContainer(true, true, false);
    BottomMenu::Ring().Show(SpriteManager::GetSpriteName(EResourceType::Population),
                            ProductionRing::Role::Button);
}

void BM_ResidentialBuilding::UpdateUIElements() {
    Housing& house = *BottomMenu::CurrentBuildingAs<Housing>();
    ShowOccupancy(house);
    ShowFood(house);

    ProductionRing& ring = BottomMenu::Ring();
    ring.ShowProductionFX(house.m_IsActivelyProducing);
    ring.SetOutputScale(house.GetOutputScale());
    MenuText::ReaderOf(ring.m_ProductionAmount).SetEnabled(true);
    // Growth alone is not enough for the first case: the colonists must also have been fed in this
    // tick. A house that is neither growing nor full is taken to lack food.
    const float growth = MenuText::PerMinute(house.GetColonistGrowthRatePerTick());
    // The ring's figure has no caption; the reader says what it counts.
    if (growth > 0 && house.m_AllColonistsFedThisTick) {
        const QString rate = MenuText::TightRate(NumberFormat::Format(growth, "0.0"));
        ring.SetAmount(rate);
        MenuText::Speak(ring.m_ProductionAmount,
                        Localization::Get("@A_Menu_ColonistsMovingIn") + ", " + rate);
    } else if (house.IsHouseFull()) {
        ring.SetAmount("100%");
        MenuText::Speak(ring.m_ProductionAmount, Localization::Get("@A_Menu_HouseFull") + ", 100%");
    } else {
        // Food that came in but fed too few is not "no food".
        const QString food =
            Localization::Get(house.GetFoodOfferedLastTick() > 0 ? "@PR_TooLittleFood" : "@PR_NoFood");
        ring.SetAmount(food, Tint::Worse);
        MenuText::Speak(ring.m_ProductionAmount, food);
    }
}

// Compares the capacity the house has now with the one its upgrade level grants, and tints the
// number by the difference.
void BM_ResidentialBuilding::ShowOccupancy(Housing& house) {
    const quint32 capacity = house.GetHousingCapacity();
    const quint32 levelCapacity = Database::GetResidentialCapacity(house.m_UpgradeLevel);
    const QColor tint = Tint::Against(capacity, levelCapacity);
    m_Occupancy->SetText(MenuText::OutOf(QString::number(house.m_ColonistCount),
                                         MenuText::Colored(QString::number(capacity), tint)));
    // A lower capacity is not enough for the note; a harmful neighbour effect must be there too.
    // With 16 places where the level grants 20, and one such effect, the note shows. Climate
    // effects do not count.
    const bool isLowered = capacity < levelCapacity &&
                           RegionalPropertiesButton::CountNeighbourEffects(*house.m_LandscapeTile, false) > 0;
    // Switched only on a change, so that a refresh leaves an unchanged note alone.
    if (m_CapacityLoweredNote->Object()->IsActiveSelf() != isLowered) {
        m_CapacityLoweredNote->SetActive(isLowered);
    }
}

void BM_ResidentialBuilding::ShowFood(const Housing& house) {
    const auto rate = [](float perMinute) {
        return MenuText::TightRate(NumberFormat::Format(perMinute, "N1"));
    };
    const float food = MenuText::PerMinute(house.GetTotalFoodConsumptionPerTick());
    m_FoodConsumptionThisBuilding->SetText(rate(food));
    // The house's use is split among its colonists: 12 a minute for 8 colonists gives 1.5 each.
    m_FoodConsumptionPerColonist->SetText(rate(MenuText::Share(food, house.m_ColonistCount)));
    // A modifier below 1 means that colonists here eat less than usual, which is good news.
    m_FoodConsumptionPerColonist->SetColor(house.GetLocalFoodConsumptionModifier() < 1 ? Tint::Better
                                                                                       : Tint::Normal);
}

void BM_ResidentialBuilding::Animate() {
    const Housing& house = *BottomMenu::CurrentBuildingAs<Housing>();
    if (!house.m_IsActivelyProducing) {
        // A house without growth keeps a still ring: whole when it is full, empty when something
        // else holds it back.
        BottomMenu::Ring().SetProgress(house.IsHouseFull() ? 1 : 0);
        return;
    }
    BottomMenu::Ring().SetProgress(BottomMenu::GetTickProgress());
    // One pop-up for the finished tick, with the growth of a tick and not the rate per minute that
    // the ring shows.
    if (BottomMenu::IsTickComplete()) {
        PopUpPool::SpawnProductionPopUp(EResourceType::Population,
                                        house.m_LandscapeTile->GetPivotAttachPoint(),
                                        house.GetColonistGrowthRatePerTick());
    }
}
