/*
 * Reads one product's stock from the planet at short intervals and books its sales.
 * InitSalesButton fixes the product and price; RefreshStock then reads count and capacity, draws
 * the next wait and leaves the display to the subclass through ShowStock. Sell removes the goods
 * first and pays only for what was removed.
 */
#include "windows/storage/StorageRow.h"

#include "foundation/Database.h"
#include "foundation/SaveGame.h"
#include "platform/audio/Audio.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Random.h"
#include "platform/text/EnumNames.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "tutorials/Pellarin.h"
#include "ui/SpriteManager.h"
#include "windows/WindowSupport.h"
#include "world/GameWorld.h"

namespace {

// The wait is drawn, so that the rows do not all refresh in the same frame.
constexpr float SHORTEST_REFRESH_WAIT = 0.4f;
constexpr float LONGEST_REFRESH_WAIT = 0.6f;

}  // namespace

void StorageRow::InitSalesButton(EResourceType product) {
    m_Product = product;
    m_UnitSalePrice = Database::GetSalePriceForProduct(product);
    m_ProductIcon->SetSpriteName(SpriteManager::GetSpriteName(product));
    m_ProductName->SetText(Database::GetProductName(product));
    m_UnitPriceLabel->SetText(WindowSupport::Grouped(m_UnitSalePrice));
    RefreshStock();
}

void StorageRow::OnFrame() {
    // A row without a product stops at the first test, so its timer does not run.
    if (m_Product != EResourceType::None && (m_UpdateTimer -= FrameClock::Delta()) < 0) {
        RefreshStock();
    }
}

void StorageRow::RefreshStock() {
    const GameWorld* world = GameWorld::Instance;
    // Without a planet the row shows an empty stock instead of keeping old figures.
    m_CurrentAmountInStorage = world ? world->GetProductCountInStorage(m_Product) : 0;
    m_StorageCapacity = world ? world->GetStorageCapacityForProduct(m_Product) : 0;
    m_UpdateTimer = Random::Range(SHORTEST_REFRESH_WAIT, LONGEST_REFRESH_WAIT);
    ShowStock();
}

quint64 StorageRow::Sell(quint32 amount) {
    auto* record = SaveGame::saveGame->planetData_LowFrequency;
    const bool canSell = amount > 0 && record && GameWorld::Instance;
    const quint32 sold =
        canSell ? GameWorld::Instance->RemoveProductFromStorages(m_Product, amount, false) : 0;
    // Refreshes before the early return, so a sale that found nothing still corrects the row's
    // count.
    RefreshStock();
    if (sold == 0) {
        return 0;
    }

    // Pays for the units removed, not those asked for: 50 asked, 30 found at a price of 4 gives
    // 120. Widening before the multiplication keeps large sales from overflowing 32 bits.
    const quint64 money = quint64{sold} * m_UnitSalePrice;
    GameWorld::AddMoney(money);
    record->RecordSale(m_Product, sold, money);
    record->Save();
    Audio::Play("getting_cash");
    Pellarin::SendGamePlayEvent("Product Sold", EnumName(m_Product));
    return money;
}
