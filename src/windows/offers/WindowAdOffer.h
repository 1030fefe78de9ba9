#pragma once

#include "online/GameAnalytics.h"
#include "ui/GameWindow.h"

class Label;

/// Offers money or energy cells for watching an advert. The kind of reward stays the same until an advert is
/// watched, so declining does not draw it again.
class WindowAdOffer : public GameWindow {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(SceneObject, m_ContainerCash)
    SCENE_REF(SceneObject, m_ContainerEnergyCells)
    SCENE_REF(Label, m_LabelCash)
    SCENE_REF(Label, m_LabelEnergyCells)

    static quint64 CashRewardFor(quint32 colonists);

    void Open() override;
    void Close() override;
    void HandleSystemKey(const QString& key) override;

    Q_INVOKABLE void WatchAd();
    Q_INVOKABLE void DeclineAd();

private:
    void DrawReward();
    void GrantReward() const;
    void Report(GameAnalytics::GameAnalyticsEvent event) const;

    bool m_PlayerGetsCash = true;
    bool m_RefreshReward = true;
    quint64 m_CashAmount = 0;
};
