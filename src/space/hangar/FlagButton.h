#pragma once

#include "platform/scene/Component.h"

class Sprite;

/// One flag on the hangar's flag tab. Choosing it changes nothing.
class FlagButton : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class EFlagID { None, Flag1, Flag2, Flag3, Flag4, Flag5, Flag6, Flag7, Flag8, Flag9, Flag10 };
    Q_ENUM(EFlagID)

    SCENE_FIELD(EFlagID, m_FlagID, EFlagID::None)
    SCENE_REF(Sprite, m_FlagTexture)

private:
    void OnCreate() override;
};
