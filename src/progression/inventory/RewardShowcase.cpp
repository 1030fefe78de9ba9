/*
 * Drives the widgets of one reward display, keeping no state of its own beyond theirs. Prepare
 * comes first, as it hides what an earlier presentation left behind; the other calls then reveal,
 * animate or fade single parts in the order the caller chooses.
 */
#include "progression/inventory/RewardShowcase.h"

#include "platform/audio/Audio.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Tween.h"
#include "progression/ProgressionSupport.h"
#include "progression/SparkBurst.h"

using namespace progression;

void RewardShowcase::Prepare(const QString& spriteName) const {
    SetSprite(spriteName);
    m_CenterSprite->SetActive(false);
    m_Amount->SetActive(false);
    m_FloatingSprite->SetActive(false);
    Object()->SetActive(true);
}

void RewardShowcase::SetSprite(const QString& spriteName) const {
    m_CenterSprite->SetSpriteName(spriteName);
    m_FloatingSprite->SetSpriteName(spriteName);
}

void RewardShowcase::Explode() const {
    m_Explosion->Play();
    Audio::Play("double_reward");
}

void RewardShowcase::ShowSprite() const {
    m_CenterSprite->SetActive(true);
    m_InitialScale->Restart();
    Fade(*m_SpriteFade, 0, 1);
}

void RewardShowcase::ShowAmount(const QString& text) const {
    m_Amount->SetText(text);
    m_Amount->SetActive(true);
    m_AmountScale->Restart();
    Fade(*m_AmountFade, 0, 1);
}

void RewardShowcase::SetPulsing(bool pulsing) const {
    m_Pulse->Restart();
    if (!pulsing) {
        m_Pulse->Stop();
    }
}

void RewardShowcase::Pop() const {
    m_Pop->Restart();
}

void RewardShowcase::FlyTo(QPointF target) const {
    const QQuickItem* stage = Object()->Item();
    const QPointF way = stage->mapFromScene(target) - stage->boundingRect().center();
    // The tween takes an offset from the stage's centre with y pointing up, while Qt Quick's y
    // points down. On a 400 by 300 stage, a target at (350, 20) lies (150, -130) from the centre,
    // so the sprite moves to (150, 130).
    m_FloatingMoveTween->to = QVector3D(QPointF(way.x(), -way.y()));
    m_FloatingSprite->SetActive(true);
    m_FloatingMoveTween->Restart();
    for (Tween* tween : m_FloatingTweens) {
        tween->Restart();
    }
}

void RewardShowcase::FadeOut() const {
    Fade(*m_SpriteFade, 1, 0);
    Fade(*m_AmountFade, 1, 0);
}
