/*
 * Collects the product buttons below the page once, then on each opening hooks them up and marks
 * the building's current product. A click reaches the subclass through ProductButtonClicked.
 * ShowChoice records the pick on the page only; changing the building is left to the subclass.
 */
#include "planet_ui/pages/products/ProductChoicePage.h"

#include "planet_ui/BottomMenu.h"
#include "planet_ui/MenuText.h"
#include "planet_ui/pages/products/StorageProductButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

void ProductChoicePage::OnCreate() {
    m_AllStorageButtons = Object()->GetComponentsInChildren<StorageProductButton>();
}

void ProductChoicePage::Open() {
    BottomMenuPage::Open();
    for (StorageProductButton* button : m_AllStorageButtons) {
        button->Init([this](EResourceType product) { ProductButtonClicked(product); });
    }
    ShowChoice(BottomMenu::m_CurrentBuilding->GetProductType());
}

void ProductChoicePage::ShowChoice(EResourceType product) {
    m_ProductToChangeTo = product;
    m_OverviewText->SetText(Overview(MenuText::ProductName(product)));
    for (StorageProductButton* button : m_AllStorageButtons) {
        // Goes over every button, so the mark of the earlier choice is cleared in the same pass.
        button->PreSelectSelect(button->m_Product == product);
    }
}

Sprite* ProductChoicePage::GetSelectionButtonForProduct(EResourceType product) const {
    // Searches by each button's m_Product; the first match wins.
    const auto found = std::ranges::find(m_AllStorageButtons, product, &StorageProductButton::m_Product);
    return found == m_AllStorageButtons.end() ? nullptr : (*found)->m_ProductIcon.get();
}
