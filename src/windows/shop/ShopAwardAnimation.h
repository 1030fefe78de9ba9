#pragma once

#include "platform/scene/Component.h"

class Label;
class ShopItemCounter;
class Sprite;

/// Presents what the player got in the shop, one kind after the other, and counts it onto the counters.
class ShopAwardAnimation : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The item counters, in the order in which their items are presented.
    SCENE_LIST(ShopItemCounter, m_ItemCounters)
    SCENE_REF(ShopItemCounter, m_EnergyCellCounter)
    SCENE_REF(SceneObject, m_AnimationContainer)
    SCENE_REF(Sprite, m_GainedSprite)
    SCENE_REF(Label, m_GainedNameLabel)
    SCENE_REF(Label, m_GainedCountLabel)

    void ShowCounts();

    // Call these two before the gain shows in the inventory or the balance.
    void PrepareBundleAwardAnimations(const QString& itemID);
    void AddEnergyCells(int amount);

    void Play();
    /// Also forgets what was prepared.
    void Stop();
    bool IsPlaying() const { return m_Task.IsRunning(); }

Q_SIGNALS:
    void finished();

private:
    struct AnimationHelper {
        ShopItemCounter* m_Counter;
        int m_ItemAmount;
        qint64 m_ItemAmountPrev;
    };

    Task AnimateAllItems(std::vector<AnimationHelper> gains);
    Task AnimateItem(AnimationHelper gain);
    void ResetAllTweens();

    std::vector<AnimationHelper> m_ItemsAnimating;
    TaskHandle m_Task;
};
