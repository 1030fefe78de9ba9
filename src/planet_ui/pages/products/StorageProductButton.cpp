/*
 * Turns a product name set in the scene into a product button with an icon and a spoken name, and
 * reports clicks through a callback. OnCreate resolves the name first, because Init and
 * ButtonClicked both work from the resulting m_Product.
 */
#include "planet_ui/pages/products/StorageProductButton.h"

#include "foundation/Database.h"
#include "planet_ui/MenuText.h"
#include "planet_ui/PlanetUiLog.h"
#include "platform/text/EnumNames.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Toggle.h"
#include "ui/SpriteManager.h"

void StorageProductButton::OnCreate() {
    const std::optional<EResourceType> product = EnumFromName<EResourceType>(m_ProductName);
    // A name that matches no enum member is logged, and m_Product stays None with the icon
    // untouched.
    if (!product) {
        PLANET_UI_LOG.Error(Object()->Path() + ": m_ProductName \"" + m_ProductName + "\" is no product");
        return;
    }
    m_Product = *product;
    m_ProductIcon->SetSpriteName(SpriteManager::GetSpriteName(m_Product));
}

void StorageProductButton::Init(ClickCallback clickCallback) {
    m_ClickCallback = std::move(clickCallback);
    if (m_NameLabel) {
        m_NameLabel->SetText(Database::GetProductName(m_Product));
    }
    MenuText::Speak(this, Database::GetProductName(m_Product));
}

void StorageProductButton::PreSelectSelect(bool selected) {
    m_Toggle->SetCheckedSilently(selected);
}

void StorageProductButton::ButtonClicked() {
    // Clicks that come before Init find an empty callback and are ignored.
    if (m_ClickCallback) {
        m_ClickCallback(m_Product);
    }
}
