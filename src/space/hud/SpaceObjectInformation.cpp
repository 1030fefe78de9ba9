/*
 * Switches the badge between two pairs of text and sprite, where every state but Completed counts
 * as not completed, and shows it.
 */
#include "space/hud/SpaceObjectInformation.h"

#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

void SpaceObjectInformation::UpdateContent(ESpaceObjectState state) {
    const bool isCompleted = state == ESpaceObjectState::Completed;
    m_StateText->SetKey(isCompleted ? "@G_Completed" : "@R_NotCompleted");
    m_StateSprite->SetSpriteName(isCompleted ? "checkmark" : "close");
    Object()->SetActive(true);
}
