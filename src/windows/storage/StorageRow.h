#pragma once

#include "foundation/types/BuildingTypes.h"
#include "platform/scene/Component.h"

class Label;
class Sprite;

/// A product's row in the storage window: it keeps the stock up to date and makes the sale.
class StorageRow : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_REF(Sprite, m_ProductIcon)
    SCENE_REF(Label, m_ProductName)
    SCENE_REF(Label, m_UnitPriceLabel)
    SCENE_REF(Label, m_CurrentCountLabel)

    virtual void InitSalesButton(EResourceType product);

protected:
    void OnFrame() override;
    void RefreshStock();
    virtual void ShowStock() = 0;
    /// Sells up to this many and answers the money. The storages may hold fewer by now than the row shows.
    quint64 Sell(quint32 amount);

    EResourceType m_Product = EResourceType::None;
    int m_UnitSalePrice = 0;
    quint32 m_StorageCapacity = 0;
    quint32 m_CurrentAmountInStorage = 0;

private:
    float m_UpdateTimer = -1;
};
