/*
 * Draws the recipe of a processing building. ShowProduct and ShowIngredient switch the descriptive
 * part between the product and one of its ingredients, while ShowFigures refreshes the numbers,
 * the progress bar and the ingredient rows. The only state carried between refreshes is the last
 * progress, from which a finished item is noticed.
 */
#include "planet_ui/pages/products/RecipeDisplay.h"

#include "foundation/Database.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/MenuText.h"
#include "planet_ui/menu/ProductionTurn.h"
#include "planet_ui/pages/products/IngredientRow.h"
#include "planet_ui/popups/PopUpPool.h"
#include "platform/scene/Maths.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Sprite.h"
#include "progression/research/ResearchTreeScreen.h"
#include "ui/SpriteManager.h"
#include "world/GameWorld.h"
#include "world/buildings/ProcessingBuilding.h"

namespace {

// Two units per item at 30 seconds an item give 4.0 per minute. A duration of zero or less yields
// an empty text, which also avoids dividing by zero.
QString ItemsPerMinute(float perItem, int secondsPerItem) {
    if (secondsPerItem <= 0) {
        return {};
    }
    return MenuText::TightRate(
        NumberFormat::Format(perItem * 60 / static_cast<float>(secondsPerItem), "0.0"));
}

}  // namespace

void RecipeDisplay::ShowProduct(EResourceType product) {
    // Without this reset, going from a product at 0.8 to one at 0.1 would look like a finished
    // item and could spawn a pop-up.
    m_ProductionProgressLastFrame = 0;
    m_SelectedProductSprite->SetSpriteName(SpriteManager::GetSpriteName(product));
    Describe(Database::GetProductName(product), product, false);
}

// Leaves the product's sprite and the stored progress alone, so the production shown goes on
// unbroken while an ingredient is described.
void RecipeDisplay::ShowIngredient(EResourceType ingredient) {
    Describe(Database::GetProductName(ingredient), ingredient, true);
}

void RecipeDisplay::Describe(const QString& title, EResourceType product, bool isIngredient) {
    m_ProductNameLabel->SetText(title);
    m_SourceInfoLabel->SetText(Database::GetBottomMenuProductDescription(product));
    m_Container_ProductSelected->SetActive(!isIngredient);
    m_Container_IngredientSelected->SetActive(isIngredient);
}

void RecipeDisplay::ShowFigures(const ProcessingBuilding& building) {
    const float ticks = building.GetProductionTimeInTicks(true);
    // The rates below use these whole seconds and so match the duration shown: 7.4 seconds become
    // 7 and give 8.6 per minute, not 8.1. Under half a second this is zero and the rates stay
    // blank.
    const int seconds = RoundToInt(ticks * GameWorld::Instance->TickDurationInSeconds());
    const float chance = building.GetChanceForDoubleProduction();
    const int price = Database::GetSalePriceForProduct(building.GetProductType());

    // Counts one item per turn; the chance of a double is shown separately and not included.
    m_EndProductOutputPerMinValue->SetText(ItemsPerMinute(1, seconds));
    m_DoubleChanceLabel->SetText(MenuText::Percent(chance));
    m_DoubleChanceLabel->SetColor(chance > 0 ? Tint::Better : Tint::Normal);
    m_ProductPriceLabel->SetText(MenuText::Money(NumberFormat::Format(price, "N0")));
    m_ProductionDurationLabel->SetText(ResearchTreeScreen::FormatResearchTimerAsString(seconds, false, true));
    // Compares the two times the building reports, and tints the duration only if the one used
    // here is the shorter.
    m_ProductionDurationLabel->SetColor(ticks < building.GetProductionTimeInTicks(false) ? Tint::Better
                                                                                         : Tint::Normal);
    ShowProgress(building);
    ShowIngredients(building, seconds);
}

void RecipeDisplay::ShowProgress(const ProcessingBuilding& building) {
    const float progress =
        ProductionTurn(building.m_ProducedFraction, building.m_ProducedLastTick,
                       BottomMenu::GetTickProgress(), GameWorld::Instance->TickDurationInSeconds())
            .progress;
    m_ProductProductionProgress->SetValue(progress);
    const float amount = building.m_ProductAmountToPushOnCompletion;
    // Progress falls only when a new turn begins, so a step from 0.95 to 0.05 marks a finished
    // item. The exchange stores the new value for the next call and must stay on the left of the
    // &&, so that it runs even when the amount is zero.
    if (progress < std::exchange(m_ProductionProgressLastFrame, progress) && amount > 0) {
        PopUpPool::SpawnProductionPopUp(building.GetProductType(),
                                        building.m_LandscapeTile->GetPivotAttachPoint(), amount);
    }
}

void RecipeDisplay::ShowIngredients(const ProcessingBuilding& building, int secondsPerItem) {
    const QList<EResourceType>& ingredients = Database::GetIngredientsForProduct(building.GetProductType());
    // Colours the required amount when the building needs less than the normal share of
    // ingredients.
    const QColor& thrift = building.GetIngredientConsumptionModifier() < 1 ? Tint::Better : Tint::Normal;
    for (int index = 0; index < std::ssize(m_IngredientRows); ++index) {
        IngredientRow& row = *m_IngredientRows[index];
        // The number of rows is fixed by the scene: with three rows and two ingredients the third
        // is hidden. Ingredients beyond the last row are not shown.
        row.Object()->SetActive(index < ingredients.size());
        if (index >= ingredients.size()) {
            continue;
        }
        const EResourceType ingredient = ingredients[index];
        const float stock = building.GetIngredientAmountInInternalStorage(ingredient);
        // The requirement is per item, so it serves both as the full mark of the bar and, with the
        // seconds per item, as the rate.
        const float required = building.GetRequiredIngredientAmount(ingredient);
        // Applies only while the stock is below the requirement. It warns if the ingredient was
        // reported short in the last tick; otherwise a stock of 1.5 out of 2.0 keeps the normal
        // colour.
        const QColor& shortage =
            building.m_InsufficientIngredientsLasTick.contains(ingredient) ? Tint::Worse : Tint::Normal;
        const QString amounts =
            MenuText::OutOf(MenuText::Colored(NumberFormat::Format(stock, "0.0"),
                                              stock >= required ? Tint::Better : shortage),
                            MenuText::Colored(NumberFormat::Format(required, "0.0"), thrift), " / ");
        const QString rate = ItemsPerMinute(required, secondsPerItem);

        row.m_IngredientSprite->SetSpriteName(SpriteManager::GetSpriteName(ingredient));
        row.m_IngredientValue->SetText(amounts);
        row.m_IngredientPerMinValue->SetText(rate);
        row.m_IngredientProgressBar->SetValue(MenuText::Share(stock, required));
        MenuText::Speak(&row, Database::GetProductName(ingredient) + ", " + amounts + ", " + rate);
    }
}
