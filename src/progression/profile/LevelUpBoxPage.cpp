/*
 * Opens one level-up box through the backend and shows what was in it. ShowBox sets up the closed
 * box, RewardBoxTapped sends the request, and LevelUpRewardCallback ends the waiting state before
 * it splits into success and failure. Both branches can lead to finished(): after a success
 * through the button on the opened box, after a failure through the callback handed to
 * ShowConnectionError.
 */
#include "progression/profile/LevelUpBoxPage.h"

#include "foundation/GameManager.h"
#include "online/GameAnalytics.h"
#include "online/OnlineServices.h"
#include "platform/audio/Audio.h"
#include "platform/text/Localization.h"
#include "platform/text/Log.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Tween.h"
#include "progression/ProgressionSupport.h"
#include "progression/inventory/Inventory.h"
#include "progression/profile/CharacterWindowBackground.h"
#include "tutorials/Pellarin.h"
#include "ui/ScreenSystem.h"
#include "ui/SpriteManager.h"

using namespace progression;

namespace {

const Log LOG("Profile");

}  // namespace

void LevelUpBoxPage::ShowBox() {
    const int level = GameManager::GetPlayerLevelInfo().m_Level;
    // Boxes are only counted, so the text takes it that the latest levels brought one each: at
    // level 12 with 3 boxes, the oldest is for 12 - 3 + 1 = 10. At level 2 with 3 boxes the result
    // is 0, and the current level is shown instead.
    const int oldestBoxLevel = level - OnlineServices::m_LevelUpBoxes + 1;
    m_LevelRewardText->SetText(
        TextWith("@G_LevelUpReward", QString::number(oldestBoxLevel > 0 ? oldestBoxLevel : level)));
    m_UnopenedBox->SetActive(true);
    m_OpenedBox->SetActive(false);
    Audio::Play("research_award");
    Pellarin::PauseUIBlockAndHighlight(true);
}

void LevelUpBoxPage::RewardBoxTapped() {
    // exchange() sets the flag and returns its former value, so a second tap before the answer
    // sends no second request.
    if (std::exchange(m_AlreadyTapped, true)) {
        return;
    }
    ScreenSystem::EnableAllUserInput(false);
    m_RewardLabelWiggleTween->Restart();
    OnlineServices::OpenLevelUpRewardBox(Guarded(this, &LevelUpBoxPage::LevelUpRewardCallback));
}

void LevelUpBoxPage::LevelUpRewardCallback(const QStringList& receivedItems,
                                           OnlineServices_ErrorCodes resultCode,
                                           const QString& errorMessage) {
    // Input and the flag are restored ahead of the branch, so a failed request leaves neither the
    // screen locked nor the box deaf to taps.
    ScreenSystem::EnableAllUserInput(true);
    m_AlreadyTapped = false;
    m_RewardLabelWiggleTween->Stop();
    m_RewardLabelWiggleTween->ResetToBeginning();
    if (resultCode == OnlineServices_ErrorCodes::NoError) {
        RewardGain_Sucess(receivedItems);
    } else {
        RewardGain_Fail(errorMessage);
    }
}

void LevelUpBoxPage::RewardGain_Sucess(const QStringList& receivedItems) const {
    const EITemType item = Inventory::IdentifyBoxContent(receivedItems);
    GameManager::TrackItemGain(item, 1);
    if (item == EITemType::VirtualCurrencyBox) {
        GameAnalytics::LogEnergyCellEarningSource(Inventory::GetItemValue(item), "TradePortQuestReward");
    }

    const QString name = Inventory::GetItemName(item);
    m_RewardAmountLabel->SetText("1 x " + name);
    m_RewardSprite->SetSpriteName(SpriteManager::GetSpriteName(item));
    m_UnopenedBox->SetActive(false);
    m_OpenedBox->SetActive(true);
    ScreenSystem::GetCharacterWindowBackground()->PlayAwardFX();
    Announce(Localization::Get("@A_RewardSuccess") + ": 1 " + name);
}

void LevelUpBoxPage::RewardGain_Fail(const QString& errorMessage) {
    LOG.Warning("Level Up Reward - Error opening container. Error Message: " + errorMessage);
    Announce(Localization::Get("@A_RewardError"));
    ShowConnectionError(Guarded(this, &LevelUpBoxPage::LevelRewardFinishedButton));
}

void LevelUpBoxPage::LevelRewardFinishedButton() {
    Q_EMIT finished();
}
