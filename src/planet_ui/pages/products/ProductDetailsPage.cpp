/*
 * Connects a recipe display to the current building, which must be a ProcessingBuilding. The
 * product's description is set on opening or on request, while the figures are redrawn on each
 * refresh.
 */
#include "planet_ui/pages/products/ProductDetailsPage.h"

#include "foundation/Database.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/pages/products/RecipeDisplay.h"
#include "world/buildings/ProcessingBuilding.h"

void ProductDetailsPage::Open() {
    BottomMenuPage::Open();
    UpdateWithNewProduct();
}

void ProductDetailsPage::UpdateUIElements() {
    m_Recipe->ShowFigures(*BottomMenu::CurrentBuildingAs<ProcessingBuilding>());
}

void ProductDetailsPage::UpdateWithNewProduct() {
    m_Recipe->ShowProduct(BottomMenu::m_CurrentBuilding->GetProductType());
}

void ProductDetailsPage::OnIngredientClicked(int index) {
    const EResourceType product = BottomMenu::m_CurrentBuilding->GetProductType();
    // QList::value returns a default value for an index outside the list, where operator[] would
    // not be allowed.
    m_Recipe->ShowIngredient(Database::GetIngredientsForProduct(product).value(index));
}

void ProductDetailsPage::ChangeProduct() {
    BottomMenu::GoToPage(m_ChoicePage);
}
