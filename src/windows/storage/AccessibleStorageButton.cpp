/*
 * Speaks a storage row's figures and sells from its three buttons. The base row reads the stock
 * and then calls ShowStock, which renews the visible count and the spoken summary. A press goes
 * through SellProduct to the base row's Sell, and the result is announced.
 */
#include "windows/storage/AccessibleStorageButton.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "accessibility/Ormlyn_BaseElement.h"
#include "foundation/Database.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Label.h"
#include "windows/WindowSupport.h"

using Reader = Ormlyn_AccessibilityManager;

void AccessibleStorageButton::InitSalesButton(EResourceType product) {
    // Must come first: it sets the product, price and stock that SpokenText puts in place of PP,
    // YY and XX.
    StorageRow::InitSalesButton(product);
    m_SellOneReader->SetCustomText(SpokenText("@A_StorageSellOne"));
    m_SellHalfReader->SetCustomText(SpokenText("@A_StorageSellHalf"));
    m_SellAllReader->SetCustomText(SpokenText("@A_StorageSellAll"));
}

void AccessibleStorageButton::ShowStock() {
    m_CurrentCountLabel->SetText(WindowSupport::Grouped(m_CurrentAmountInStorage));
    m_SummaryReader->SetCustomText(SpokenText("@A_StorageRow"));
}

QString AccessibleStorageButton::SpokenText(const QString& key) const {
    return Localization::Get(key)
        .replace("XX", Reader::FormatNumberToCurrentLocale(m_CurrentAmountInStorage))
        .replace("YY", Reader::FormatNumberToCurrentLocale(m_UnitSalePrice))
        .replace("PP", Database::GetProductName(m_Product));
}

void AccessibleStorageButton::SellProduct(quint32 amount) {
    // With 5 units in stock, SellHalf asks for 5 - 2 = 3. Sell answers 0 when nothing could be
    // removed, which is announced as nothing to sell.
    const quint64 money = Sell(std::min(amount, m_CurrentAmountInStorage));
    Reader::Say(money > 0
                    ? Localization::Get("@A_YouReceive") + " $" + Reader::FormatNumberToCurrentLocale(money)
                    : Localization::Get("@A_StorageNothingToSell"));
}
