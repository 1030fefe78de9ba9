#pragma once

#include "planet_ui/pages/products/ProductChoicePage.h"

class Storage;

/// The choice of the one product that a storage keeps. It asks first if goods would be lost.
class BM_SelectStorageProduct : public ProductChoicePage {
    Q_OBJECT
    QML_ELEMENT

public:
    BM_SelectStorageProduct() : ProductChoicePage(EPageID::SelectStorageProduct) {}

protected:
    void ProductButtonClicked(EResourceType product) override;
    QString Overview(const QString& productName) const override;

private:
    void ProductChanged(Storage& storage, EResourceType product);
};
