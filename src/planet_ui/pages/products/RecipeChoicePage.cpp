/*
 * Lets the player pick a product first and apply it in a second step. A click only updates the
 * page and enables the accept button; AcceptChanges writes the pick to the building. With spoken
 * menus the click also presses that button, so one action does both.
 */
#include "planet_ui/pages/products/RecipeChoicePage.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "accessibility/Ormlyn_BaseElement.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/MenuText.h"
#include "planet_ui/pages/products/ProductChoicePage.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "tutorials/TutorialSystem.h"

void RecipeChoicePage::Open() {
    ProductChoicePage::Open();
    // Has to follow the base class's Open, which sets m_ProductToChangeTo to the building's
    // product. A building without one starts with the button disabled.
    m_AcceptButton->SetInteractable(m_ProductToChangeTo != EResourceType::None);
}

void RecipeChoicePage::GoBack() {
    // Without a product there are no details to go back to.
    if (BottomMenu::m_CurrentBuilding->GetProductType() == EResourceType::None) {
        BottomMenu::ShowBuildingPage();
    } else {
        BottomMenu::GoToPage(m_DetailsPage);
    }
}

QString RecipeChoicePage::Overview(const QString& productName) const {
    return Localization::Get(m_OverviewKey) + ": " + productName;
}

void RecipeChoicePage::ProductButtonClicked(EResourceType product) {
    ShowChoice(product);
    m_AcceptButton->SetInteractable(true);
    TutorialSystem::OnSomethingOnScreenChanged();
    if (MenuText::IsSpoken()) {
        Ormlyn_AccessibilityManager::Say(Ormlyn_BaseElement::FilterText(m_OverviewText->Text()));
        // Through the button, because a tutorial may be waiting for it.
        m_AcceptButton->Object()->Send("OnClick");
    }
}

void RecipeChoicePage::AcceptChanges() {
    Building& building = *BottomMenu::m_CurrentBuilding;
    // Set before leaving the page, because GoBack and the details page both read the product from
    // the building and would otherwise see the old one.
    building.SetProductType(m_ProductToChangeTo);
    BottomMenu::Instance->OnGotoPreviousPage();
    if (building.GetBuildingType() == EBuildingType::Factory) {
        TutorialSystem::OnFactoryProduct_Changed(m_ProductToChangeTo);
    }
}
