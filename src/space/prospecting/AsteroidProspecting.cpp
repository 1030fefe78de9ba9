/*
 * Runs a visit to an asteroid field: the rewards are requested from the online service, and until
 * they arrive the beam stays off. Then OnFrame aims the beam, by pointer or at the rock locked
 * through the screen reader, and heats the one it meets. A rock that bursts reports back to
 * AsteroidHasExploded, which reveals one item at random, and the last one ends the run. OnDisable
 * clears the state of the run, so the same scene can serve the next visit.
 */
#include "space/prospecting/AsteroidProspecting.h"

#include "accessibility/AccessibleButton_3D.h"
#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "foundation/GameManager.h"
#include "online/GameAnalytics.h"
#include "online/OnlineServices.h"
#include "planet_ui/weather/MiningBeam.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/render/CameraShake.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SceneCamera.h"
#include "platform/render/SphereCollider.h"
#include "platform/render/Transform.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Scene.h"
#include "progression/inventory/Inventory.h"
#include "space/SpaceSupport.h"
#include "space/map/SpaceMap.h"
#include "space/objects/AsteroidField.h"
#include "space/prospecting/Asteroid.h"
#include "space/prospecting/AsteroidProspectingDisplay.h"
#include "ui/ListExtension.h"
#include "ui/ScreenSystem.h"

using namespace space;

namespace {

constexpr const char* BEAM_SOUND = "mining_laser_01_loop";
constexpr const char* BEAM_START_SOUND = "mining_laser_01_start";
constexpr const char* BEAM_END_SOUND = "mining_laser_01_end";
constexpr float BEAM_SOUND_DELAY = 0.2f;
/// A beam that comes back on this soon after it went off, as when it moves on to the next rock, was never
/// heard to stop: its end gives way and its hum goes on, instead of two buzzes a few frames apart.
constexpr double BEAM_RESUME_SECONDS = 0.1;

}  // namespace

void AsteroidProspecting::OnCreate() {
    // The number goes up only at its last use, so a rock's reading order and its spoken number
    // agree, both from 1.
    for (int number = 1; Asteroid * asteroid : m_Asteroids) {
        auto* element = asteroid->Object()->AddComponent<AccessibleButton_3D>();
        element->m_CameraRenderingThisObject = m_Camera;
        element->m_ManualPositionOrder = number;
        element->SetCustomText(Text("@A_Asteroid", QString::number(number++)));
        element->SetCustomHintText("@A_AsteroidHint", true);
        // A player who cannot hold a finger on the rock has the beam held for them.
        element->m_OnInteractionStart.Subscribe(this, [this, asteroid] { m_LockedAsteroid = asteroid; });
    }
}

void AsteroidProspecting::InitAsteroidProspecting(AsteroidField* asteroidField) {
    SpaceMap::Show(false);
    m_ProspectingDisplay = Scene::Instantiate<AsteroidProspectingDisplay>(
        "UIElements/SpaceMap/AsteroidProspectDisplay", ScreenSystem::Instance->m_OverlayUI);
    m_ProspectingDisplay->Init(this);
    // The rocks are reused from visit to visit; this makes those burst last time whole again.
    for (Asteroid* asteroid : m_Asteroids) {
        asteroid->Init([this](Asteroid* exploded) { AsteroidHasExploded(exploded); });
    }

    // The answer can come late. The field is held weakly in case it has gone, and the display is
    // the one of this visit, so that an answer arriving after the player has left is not shown.
    const auto onAnswer = [this, field = QPointer(asteroidField), display = m_ProspectingDisplay](
                              const QStringList& itemIds, OnlineServices_ErrorCodes result,
                              const QString& /*message*/) {
        const bool succeeded = result == OnlineServices_ErrorCodes::NoError;
        // The items are the player's now, also if they have not stayed to see them.
        if (succeeded && field) {
            field->SetProspected();
            GameManager::CreateCloudBackupSoon();
        }
        if (display && display->IsActiveAndEnabled()) {
            succeeded ? OnAsteroidContentReceived(itemIds) : ReportFailure();
        }
    };
    OnlineServices::OpenContainer(CONTAINER_ID, Guarded(this, onAnswer));
}

// The flag is set after the list is filled. It is what lets OnFrame switch the beam on, so no rock
// can burst before there are items to reveal.
void AsteroidProspecting::OnAsteroidContentReceived(const QStringList& itemIds) {
    for (const QString& id : itemIds) {
        m_ItemsToReward.append(Inventory::GetItemType(id));
    }
    m_AreRewardsKnown = true;
}

// m_AreRewardsKnown stays false, so the beam cannot be used after a failure and leaving is all
// that remains.
void AsteroidProspecting::ReportFailure() {
    m_ProspectingDisplay->ShowCloseButton(true);
    const QString text = Text("@S_ProspectingFailedHeader");
    ScreenSystem::OpenConfirmationWindow(ConfirmationWindow::ConfirmationId::None,
                                         Guarded(this, &AsteroidProspecting::BackToSpaceMap), {}, text, text,
                                         -1, true);
}

void AsteroidProspecting::BackToSpaceMap() {
    if (m_ProspectingDisplay) {
        // Made inactive first, so that an answer still under way finds the display inactive and
        // shows nothing.
        m_ProspectingDisplay->Object()->SetActive(false);
        m_ProspectingDisplay->Object()->Destroy();
    }
    SpaceMap::Show(true);
    ScreenSystem::ShowAsteroidProspectingObject(false);
}

void AsteroidProspecting::OnDisable() {
    // Comes first, as it also lets every rock cool and stops the heating sound. What is left of
    // the rewards is then dropped and cannot leak into the next visit.
    SwitchBeam(false);
    m_LockedAsteroid = nullptr;
    m_ItemsToReward.clear();
    m_AreRewardsKnown = false;
}

void AsteroidProspecting::OnFocus(bool focused) {
    if (!focused && IsActiveAndEnabled() && !GameManager::IsLoading && SpaceMap::Instance) {
        SpaceMap::Instance->SavePlayerData();
    }
}

void AsteroidProspecting::OnFrame() {
    // With the screen reader on, a held pointer does not aim the beam; only the locked rock does.
    const bool isPointerHeld = Input::IsPointerHeld() && !Ormlyn_AccessibilityManager::IsEnabled();
    // Decided afresh each frame. A lock holds the beam on its rock until a rock bursts or the
    // scene is disabled, while a pointer must be kept down.
    SwitchBeam(m_AreRewardsKnown && !AreAllAsteroidsDestroyed() && (m_LockedAsteroid || isPointerHeld));
    if (!m_IsBeamOn) {
        return;
    }
    if (m_LockedAsteroid) {
        ShootBeamAt(Transform(m_LockedAsteroid).Position());
        HeatOnly(m_LockedAsteroid);
    } else if (const auto hit =
                   SphereCollider::Raycast(m_Camera->ScreenToRay(Input::PointerPosition()), Object())) {
        ShootBeamAt(hit->point);
        HeatOnly(hit->collider->GetComponent<Asteroid>());
    }
}

void AsteroidProspecting::SwitchBeam(bool on) {
    // OnFrame calls this every frame, so everything below must happen only on a change.
    if (std::exchange(m_IsBeamOn, on) == on) {
        return;
    }
    m_Beam->SetActive(on);
    const double now = FrameClock::UnscaledNow();
    // Off at 10.00 and on at 10.05, only the hum is taken up again; on at 10.30, the start sound
    // plays and the hum follows 0.2 seconds later.
    if (on && now - m_BeamOffAt < BEAM_RESUME_SECONDS) {
        Audio::Stop(BEAM_END_SOUND);
        Audio::Play(BEAM_SOUND);
    } else if (on) {
        Audio::Play(BEAM_START_SOUND);
        Audio::Play(BEAM_SOUND, 1, BEAM_SOUND_DELAY);
    } else {
        Audio::Play(BEAM_END_SOUND);
        Audio::Stop(BEAM_SOUND);
        // OnFrame stops heating rocks once the beam is off, so the last one hit has to be released
        // here or it would go on heating.
        HeatOnly(nullptr);
        m_BeamOffAt = now;
    }
}

void AsteroidProspecting::ShootBeamAt(QVector3D point) {
    const QVector3D start = Transform(m_BeamStartPos).Position();
    // The beam wants a direction, so the start is subtracted from the target point; the vector is
    // as long as the distance between them.
    m_MiningBeam->ShootBeamInDir(start, point - start);
}

void AsteroidProspecting::HeatOnly(Asteroid* target) {
    // The others first: they share one sound with the target.
    for (Asteroid* asteroid : m_Asteroids) {
        if (asteroid && asteroid != target) {
            asteroid->SetBeingHit(false);
        }
    }
    if (target) {
        // Repeating this for the same rock each frame is harmless, since SetBeingHit ignores a
        // value that it already has.
        target->SetBeingHit(true);
    }
}

void AsteroidProspecting::AsteroidHasExploded(Asteroid* asteroid) {
    // Frees the lock, so the beam goes off in the next frame unless another rock is locked or the
    // pointer is held.
    m_LockedAsteroid = nullptr;
    Transform(m_Explosion).SetPosition(Transform(asteroid).Position());
    std::ranges::for_each(m_Explosion->GetComponentsInChildren<ParticleSystem>(), &ParticleSystem::Play);
    Audio::Play("asteroid_explosion_01");
    m_Shake->Shake();

    // Before the test for the end, so that the last rock's item has left the list when FinishRun
    // looks for leftovers.
    RevealItem();
    if (AreAllAsteroidsDestroyed()) {
        FinishRun();
    }
}

void AsteroidProspecting::RevealItem() {
    // With more rocks than items, the surplus rocks burst without a reward and the run goes on.
    if (m_ItemsToReward.isEmpty()) {
        LOG.Error(
            "[Asteroid Prospecting] There are no more items to award. Number of asteroids must match number "
            "of rewards!!");
        return;
    }
    // The item is taken out of the list as it is chosen, so each one is revealed once; an id that
    // came twice is revealed twice.
    const EITemType item = ListExtension::RemoveRandom(m_ItemsToReward);
    GameManager::TrackItemGain(item, 1);
    m_ProspectingDisplay->ShowReward(item);
    Ormlyn_AccessibilityManager::Say(Text("@A_AsteroidReward", Inventory::GetItemName(item)));
    if (item == EITemType::VirtualCurrencyBox) {
        GameAnalytics::LogEnergyCellEarningSource(Inventory::GetItemValue(item), "AsteroidMining");
    }
}

void AsteroidProspecting::FinishRun() {
    // With 5 rocks and 7 items, 2 would be left here. They are only logged, and OnDisable drops
    // them.
    if (!m_ItemsToReward.isEmpty()) {
        LOG.Error(QString("[Asteroid Prospecting] There are still %1 items to award but no asteroids left. "
                          "Number of asteroids must match number of rewards!!")
                      .arg(m_ItemsToReward.size()));
    }
    m_ProspectingDisplay->ShowCloseButton(true);
    Ormlyn_AccessibilityManager::Say(Text("@A_AsteroidFieldComplete"));
}

bool AsteroidProspecting::AreAllAsteroidsDestroyed() const {
    // A rock counts as destroyed before it reports its burst, so the last one is included here.
    // With no rocks at all the answer is true, and the beam stays off.
    return std::ranges::all_of(m_Asteroids, [](const Asteroid* asteroid) { return asteroid->IsDestroyed(); });
}
