#pragma once

#include "platform/scene/Component.h"

class Label;
class Sprite;

/// A value with its icon on the upgrade page. It is hidden while it has none.
class UpgradeInfoElement : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(Label, m_ChangeAmountLabel)
    SCENE_REF(Sprite, m_ChangeSprite)

    /// `spoken` says what the value is, which the icon shows.
    void UpdateStats(const QString& sAmount, const QString& sSprite, const QString& spoken);
};
