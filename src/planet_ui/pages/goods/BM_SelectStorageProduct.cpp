/*
 * Changes which product a storage keeps. ProductButtonClicked decides whether the player must be
 * asked first, and both ways end in ProductChanged, which sets the product, moves the choice and
 * tells the tutorial.
 */
#include "planet_ui/pages/goods/BM_SelectStorageProduct.h"

#include "planet_ui/BottomMenu.h"
#include "planet_ui/MenuDialogs.h"
#include "planet_ui/MenuText.h"
#include "platform/scene/Event.h"
#include "tutorials/TutorialSystem.h"
#include "world/buildings/Storage.h"

QString BM_SelectStorageProduct::Overview(const QString& productName) const {
    return Localization::Get("@PR_BuildingNowStores").replace("XX", productName);
}

void BM_SelectStorageProduct::ProductButtonClicked(EResourceType product) {
    const QPointer<Storage> storage = BottomMenu::CurrentBuildingAs<Storage>();
    const EResourceType stored = storage->GetProductType();
    if (product == stored) {
        return;
    }
    // Any amount above zero leads to the question, even a fraction such as 0.3 of a unit.
    if (stored == EResourceType::None || storage->m_StorageAmount <= 0) {
        ProductChanged(*storage, product);
        return;
    }
    // The button stays with the stored product until the player agrees.
    ShowChoice(stored);
    const QString question =
        MenuText::Fill(Localization::Get("@PR_ChangeStoredProductDesc"),
                       {{"XX", MenuText::ProductName(product)}, {"YY", MenuText::ProductName(stored)}});
    // The answer comes later, when the storage may be gone, so the action is guarded by it and
    // holds it in a QPointer. If the player declines, the old product stays chosen.
    MenuDialogs::Ask(
        Localization::Get("@PR_ChangeStoredProduct"), question,
        Guarded(storage.data(), [this, storage, product] { ProductChanged(*storage, product); }));
}

void BM_SelectStorageProduct::ProductChanged(Storage& storage, EResourceType product) {
    storage.SetProductType(product);
    ShowChoice(product);
    TutorialSystem::OnStorageProduct_Changed(product);
}
