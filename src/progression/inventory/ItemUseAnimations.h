#pragma once

#include "foundation/types/ItemTypes.h"
#include "platform/scene/Component.h"

/// Presents a reward that the player has just gained, over the planet's HUD.
class ItemUseAnimations : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QPointer<ItemUseAnimations> Instance;
    /// The player's experience before the last experience boost.
    static inline int sPrevPlayerXP = 0;

    static void PlayRewardAnimation(EITemType itemType, quint64 valueOverride = 0,
                                    const QString& valueAsStringOverride = {},
                                    EITemType receivedItemType = EITemType::None);
    static void PlayRewardAnimation(EITemType itemType, const QString& valueAsStringOverride);
};
