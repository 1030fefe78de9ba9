#pragma once

#include "foundation/types/BuildingTypes.h"
#include "planet_ui/BottomMenuPage.h"

class Button;
class Label;
class Sprite;
class TradePort;
class TradePortStorageButton;

/// The page of the trade port: the offer and its delivery, the wait for the next one, and the goods in the
/// port.
class BM_TradePort : public BottomMenuPage {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Sprite, m_ProductSprite)
    SCENE_REF(Label, m_OfferAmountLabel)
    SCENE_REF(Label, m_WaitTimerLabel)
    SCENE_REF(Button, m_DeliverOfferButton)
    SCENE_REF(Button, m_SkipWaitButton)
    SCENE_REF(Label, m_SkipAndRefreshTextLabel)
    SCENE_REF(Label, m_EnergyCellAmountLabel)

    BM_TradePort() : BottomMenuPage(EPageID::TradePort) {}

    void UpdateUIElements() override;
    /// Buys another offer, or the end of the wait.
    Q_INVOKABLE void OnGetNewQuest();
    Q_INVOKABLE void OnAttemptToCompleteQuest();

protected:
    void OnCreate() override;

private:
    void ShowOffer(const TradePort& port, const TradePortQuest& quest);
    void ShowWait(const TradePort& port);
    void ShowStock(const TradePort& port);
    void OnQuestCompleted(bool successful);

    /// Entry i shows the product with the number i + 1.
    std::vector<TradePortStorageButton*> m_InternalStorageButtons;
};
