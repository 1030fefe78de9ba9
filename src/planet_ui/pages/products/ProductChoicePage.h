#pragma once

#include "foundation/types/BuildingTypes.h"
#include "planet_ui/pages/BuildingSubPage.h"

class Label;
class Sprite;
class StorageProductButton;

/// A page with one button for each product that the building can be set to.
class ProductChoicePage : public BuildingSubPage {
    Q_OBJECT
    QML_ANONYMOUS

public:
    SCENE_REF(Label, m_OverviewText)

    void Open() override;
    /// The icon of the product's button, or none.
    Sprite* GetSelectionButtonForProduct(EResourceType product) const;

    /// The product that was picked last; the building's own until the player picks one.
    EResourceType m_ProductToChangeTo = EResourceType::None;

protected:
    using BuildingSubPage::BuildingSubPage;

    void OnCreate() override;
    virtual void ProductButtonClicked(EResourceType product) = 0;
    /// A sentence about the building with this product, whose name comes coloured.
    virtual QString Overview(const QString& productName) const = 0;
    /// Marks the product's button and names it in the overview.
    void ShowChoice(EResourceType product);

private:
    std::vector<StorageProductButton*> m_AllStorageButtons;
};
