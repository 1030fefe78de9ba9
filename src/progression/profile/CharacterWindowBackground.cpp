/*
 * Plays the spark burst, the camera shake and the reward sound together.
 */
#include "progression/profile/CharacterWindowBackground.h"

#include "platform/audio/Audio.h"
#include "platform/widgets/Tween.h"
#include "progression/SparkBurst.h"

void CharacterWindowBackground::PlayAwardFX() const {
    m_UnlockFX->Play();
    m_UnlockCameraShake->Restart();
    Audio::Play("new_reward");
}
