/*
 * Draws a supply link as a row of pieces that travel along an arc from supplier to receiver.
 * SetFromTo must come first, since it stores the ends and makes the arc and pieces that the rest
 * relies on; StartAnimation is for new links and lets the arc grow from nothing. After that,
 * OnFrame picks the look, moves the shared angle on, grows the arc and places the pieces anew.
 */
#include "planet_ui/links/TileConnectionArrow.h"

#include "platform/render/Math3D.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Transform.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Maths.h"
#include "platform/scene/Scene.h"
#include "world/GameWorld.h"

namespace {

/// A new arc is whole after two thirds of a second.
constexpr float GROWTH_PER_SECOND = 1.5f;
constexpr float SPARK_LINGER = 2;
constexpr float STARVED_SPEED = 0.25f;

QVector3D EndOf(const Building& building) {
    return Transform(building.m_LandscapeTile->GetPivotAttachPoint()).Position();
}

}  // namespace

void TileConnectionArrow::SetFromTo(Building* from, Building* to, bool isOutGoing) {
    m_From = from;
    m_To = to;
    m_IsOutgoing = isOutGoing;
    m_Arc.emplace(EndOf(*from).distanceToPoint(EndOf(*to)));
    // Two more than the spacings, so that the arc stays full while the pieces travel: the last ones sink into
    // the receiver.
    for (int index = 0; index < m_Arc->PieceCount() + 2; ++index) {
        m_CirclePieces.push_back(Scene::Instantiate(m_CirclePiece, Object()));
    }
    // The pieces must exist by now: SetLook gives the material to those present and does nothing
    // for an unchanged look.
    SetLook(CurrentLook());
    PlacePieces();
}

void TileConnectionArrow::StartAnimation() {
    // At scale 0 the pieces gather at the supplier's end; they are placed again at once so that
    // the full arc from SetFromTo does not show first.
    m_OpeningAngleScale = 0;
    m_ConnectionParticle = Scene::Instantiate("Particles/FX_Connection_Blue", Object());
    PlacePieces();
}

void TileConnectionArrow::OnFrame() {
    // Everything below dereferences both buildings, so an arrow that has lost either end hides
    // itself.
    if (!m_From || !m_To) {
        Object()->SetActive(false);
        return;
    }
    const Look look = CurrentLook();
    SetLook(look);
    if (look != Look::Idle) {
        // Goods travel faster when the ticks do.
        const float speed = m_Arc->Speed() * GameWorld::Instance->TickDurationModifier();
        m_AnimAngle += speed * (look == Look::Starved ? STARVED_SPEED : 1) * FrameClock::Delta();
        // The pieces are alike, so a shift by one whole spacing looks like no shift and the angle
        // can wrap there. For buildings 20 apart, the arc of 180 degrees has 13 spacings of about
        // 13.85 degrees, so an angle of 14 wraps to about 0.15.
        m_AnimAngle = std::fmod(m_AnimAngle, m_Arc->OpeningAngle() / static_cast<float>(m_Arc->PieceCount()));
    }
    Grow();
    PlacePieces();
}

TileConnectionArrow::Look TileConnectionArrow::CurrentLook() const {
    // A storage counts as running while it can supply this receiver, any other building while it
    // is actively producing.
    const bool isRunning = m_From->IsRunBy(EBehaviour::Storage) ? m_From->IsValidReceiver(m_To, true, true)
                                                                : m_From->m_IsActivelyProducing;
    if (!isRunning) {
        return Look::Idle;
    }
    if (m_IsOutgoing) {
        return Look::Outgoing;
    }
    // Starved can appear only on incoming arrows: the selected building lacked this supplier's
    // product in the last tick.
    return m_To->m_InsufficientIngredientsLasTick.contains(m_From->GetProductType()) ? Look::Starved
                                                                                     : Look::Incoming;
}

void TileConnectionArrow::SetLook(Look look) {
    if (std::exchange(m_Look, look) == look) {
        return;
    }
    for (const SceneObject* piece : m_CirclePieces) {
        // The look's enum value is the index into the materials, so their order must match the
        // enum's.
        piece->GetComponentInChildren<MeshRenderer>()->SetMaterial(m_Materials.value(static_cast<int>(look)));
    }
}

void TileConnectionArrow::Grow() {
    // At 60 frames a second the scale gains 0.025 a frame and reaches 1 after 40 frames.
    m_OpeningAngleScale = MoveTowards(m_OpeningAngleScale, 1, GROWTH_PER_SECOND * FrameClock::Delta());
    if (m_ConnectionParticle && m_OpeningAngleScale >= 1) {
        std::exchange(m_ConnectionParticle, nullptr)->Destroy(SPARK_LINGER);
    }
}

void TileConnectionArrow::PlacePieces() {
    const QVector3D start = EndOf(*m_From);
    const QVector3D end = EndOf(*m_To);
    Transform arrow(this);
    arrow.SetPosition((start + end) / 2);
    // LinkArc counts from the supplier and expects it along z, hence start minus end.
    arrow.SetRotation(Rotation::Look(start - end));

    const float spacing = m_Arc->OpeningAngle() / static_cast<float>(m_Arc->PieceCount());
    for (size_t index = 0; index < m_CirclePieces.size(); ++index) {
        // The scale applies to the whole angle, so a growing arc is the full one squeezed towards
        // the supplier: with a spacing of 12 and an angle of 6, piece 3 lies at 42 degrees, or at
        // 21 when half grown.
        const float travelled = (m_AnimAngle + spacing * static_cast<float>(index)) * m_OpeningAngleScale;
        Transform piece(m_CirclePieces[index]);
        piece.SetLocalPosition(m_Arc->PositionAt(travelled));
        piece.SetLocalRotation(Rotation::Euler(m_Arc->EulerAnglesAt(travelled)));
    }
    // The sparks ride on the growing tip: at half scale on an arc of 180 degrees they are at 90,
    // its top.
    Transform(m_ConnectionParticle)
        .SetLocalPosition(m_Arc->PositionAt(m_Arc->OpeningAngle() * m_OpeningAngleScale));
}
