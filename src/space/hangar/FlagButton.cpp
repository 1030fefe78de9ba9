/*
 * Flag2 and Flag3 get their own pictures; every other ID shows Flag_01.
 */
#include "space/hangar/FlagButton.h"

#include "platform/widgets/Sprite.h"

void FlagButton::OnCreate() {
    const int picture = m_FlagID == EFlagID::Flag3 ? 3 : m_FlagID == EFlagID::Flag2 ? 2 : 1;
    m_FlagTexture->SetSpriteName(QString("Textures/ShipDecals/Flag_0%1").arg(picture));
}
