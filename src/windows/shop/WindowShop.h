#pragma once

#include "online/OnlineCallbacks.h"
#include "ui/GameWindow.h"

class BundleButton;
class ShopAdOffer;
class ShopAwardAnimation;
class ShopOffer;
class Toggle;

/// The shop: energy cells for an advert, and boosters and bundles for energy cells, each on a page of its
/// own. Prices and contents come from the backend's catalog.
class WindowShop : public GameWindow {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Page { EnergyCellsPage, BoostersPage, BundlesPage };

    /// Both in the order of Page.
    SCENE_LIST(Toggle, m_TabButtons)
    SCENE_LIST(SceneObject, m_Pages)
    SCENE_LIST(ShopOffer, m_BoosterOffers)
    SCENE_LIST(BundleButton, m_BundleButtons)
    SCENE_REF(ShopAdOffer, m_AdOffer)
    SCENE_REF(ShopAwardAnimation, m_Award)
    SCENE_REF(SceneObject, m_OfflineBlocker)

    /// The Page to open on; the caller sets it before showing the window.
    static inline int m_InitialPage = EnergyCellsPage;

    void Open() override;
    void Close() override;

    Q_INVOKABLE void OnEnergyCellsTab() { ShowPage(EnergyCellsPage); }
    Q_INVOKABLE void OnBoostersTab() { ShowPage(BoostersPage); }
    Q_INVOKABLE void OnBundlesTab() { ShowPage(BundlesPage); }
    /// Both take the item's id in the catalog.
    Q_INVOKABLE void BuyBoosterPack(const QString& itemID);
    Q_INVOKABLE void BuyBundle(const QString& itemID);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    static constexpr float COUNT_REFRESH_INTERVAL = 5;

    void ShowPage(int page);
    void BuyForVirtualCurrency(const QString& itemID, const OnlineServicesGenericCallback& onResult);
    void HandleVideoAdWatchResult();
    void Refresh();
    void PlayAward();

    int m_Page = EnergyCellsPage;
    bool m_AttemptingPurchase = false;
    bool m_WasLoggedIn = false;
    float m_InventoryUpdateTimer = COUNT_REFRESH_INTERVAL;
};
