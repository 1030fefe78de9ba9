/*
 * Shows one reward and later swaps its text for the doubled one, with a tween, sparks and a sound.
 * Show has to come first, as it stores the reward that PlayDoubling describes again.
 */
#include "progression/award/AwardRewardSlot.h"

#include "platform/audio/Audio.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Tween.h"
#include "progression/SparkBurst.h"
#include "ui/SpriteManager.h"

void AwardRewardSlot::Show(const RewardData& reward) {
    m_Reward = reward;
    m_Label->SetText(reward.GetRewardDescription(false));
    m_Sprite->SetSpriteName(SpriteManager::GetSpriteName(reward.m_RewardType));
    Object()->SetActive(true);
}

Task AwardRewardSlot::PlayDoubling() {
    m_LabelTween->Restart();
    // The text changes shortly after the tween has started, not with it.
    co_await Seconds(0.1f);
    m_Label->SetText(m_Reward.GetRewardDescription(true));
    m_FX->Play();
    Audio::Play("double_reward");
}
