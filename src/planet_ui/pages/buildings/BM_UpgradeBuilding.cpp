/*
 * Offers the levels above a building's present one and raises it to the chosen one for a kit. Open
 * reads the level already paid for and resets the page to it. Each choice, by click or by screen
 * reader, then goes through UpdateUIForSelectedLevel, which stores the level that
 * ConfirmBuildingUpgrade later acts on. A free upgrade is applied at once. One that costs a kit is
 * applied only when the online service reports success, in a callback that runs after the menu has
 * been closed.
 */
#include "planet_ui/pages/buildings/BM_UpgradeBuilding.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "accessibility/Ormlyn_BaseElement.h"
#include "foundation/GameManager.h"
#include "foundation/SaveGame.h"
#include "online/OnlineServices.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/MenuDialogs.h"
#include "planet_ui/MenuText.h"
#include "planet_ui/PlanetUiLog.h"
#include "planet_ui/RegionAnchors.h"
#include "planet_ui/pages/buildings/UpgradeBenefit.h"
#include "planet_ui/pages/buildings/UpgradeInfoElement.h"
#include "planet_ui/pages/buildings/UpgradeLevels.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Toggle.h"
#include "progression/inventory/Inventory.h"
#include "ui/behaviours/TimedEmitterDisable.h"

namespace {

/// What the tutorial planet pretends that the player holds.
constexpr int FREE_KITS = 2;
constexpr float WAITING_EFFECT_FADE = 1.5f;

int KitsHeld(int level) {
    return Inventory::GetItemCountOfTypeInInventory(UpgradeLevels::Of(level).kit);
}

void ReportFailure(const QString& reasonKey) {
    MenuDialogs::Inform(Localization::Get("@B_UpgradeFailedHeader"), Localization::Get(reasonKey));
}

}  // namespace

void BM_UpgradeBuilding::OnCreate() {
    // For the screen reader, resting on a level chooses it, and activating it leads to the Upgrade button.
    // Reading the page passes over the levels without choosing, so activating a level chooses it first.
    using Source = Ormlyn_BaseElement::EHighlightSource;
    // The level comes as a function because the wiring is done once, while m_BuildingLevel changes
    // with each Open. A plain number taken here would tie the present level's button to whatever
    // the field held at creation.
    const auto listen = [this](Toggle* button, std::function<int()> level) {
        connect(button, &Button::clicked, this, [this, level] { UpdateUIForSelectedLevel(level()); });
        MenuText::ReaderOf(button).m_CallbackOnHighlight.Subscribe(
            this, [button](bool highlighted, Source source) {
                if (highlighted && source != Source::Reading) {
                    button->Object()->Send("OnClick");
                }
            });
    };
    listen(m_CurrentLevelButton, [this] { return m_BuildingLevel; });
    for (int level = UpgradeLevels::SUPERIOR; level <= UpgradeLevels::EPIC; ++level) {
        // The lists start at the superior level, so level 2 is entry 0 and level 4 is entry 2.
        Toggle* button = m_UpgradeButtons[level - UpgradeLevels::SUPERIOR];
        listen(button, [level] { return level; });
        MenuText::ReaderOf(button).m_OnInteractionStart.Subscribe(this, [this, button, level] {
            // AttemptUpgrade_Access looks only at the Upgrade button, whose state belongs to
            // m_LevelToUpgradeTo. That field has to name this level before the call, or the player
            // would be led to the upgrade of another one.
            if (m_LevelToUpgradeTo != level) {
                button->Object()->Send("OnClick");
            }
            AttemptUpgrade_Access();
        });
    }
}

// The planet depends on the tutorial version in the save: version 1 means FifthPlanetSector1, any
// other value FirstPlanetSector1.
bool BM_UpgradeBuilding::IsTutorialOverride() {
    const bool isFirstTutorial = SaveGame::saveGame->generalData->m_TutorialVersion == 1;
    return GameManager::m_ActivePlanetID == (isFirstTutorial ? "FifthPlanetSector1" : "FirstPlanetSector1");
}

// Rare and epic cost a kit on the tutorial planet too.
bool BM_UpgradeBuilding::IsFree(int level) {
    return level == UpgradeLevels::SUPERIOR && IsTutorialOverride();
}

// The level must be the present one or lie between superior and epic. Level 1 has no entry in
// m_UpgradeButtons and would give index -1, so it works only while it is the present level.
Toggle* BM_UpgradeBuilding::ButtonOf(int level) const {
    return level == m_BuildingLevel ? m_CurrentLevelButton
                                    : m_UpgradeButtons[level - UpgradeLevels::SUPERIOR];
}

void BM_UpgradeBuilding::Open() {
    BottomMenuPage::Open();
    // The level that was paid for, so that no second kit is spent while an upgrade is still playing.
    m_BuildingLevel = BottomMenu::m_CurrentBuilding->GetPaidUpgradeLevel();
    for (int level = UpgradeLevels::SUPERIOR; level <= UpgradeLevels::EPIC; ++level) {
        const int index = level - UpgradeLevels::SUPERIOR;
        // Levels already reached cannot be bought again: a building at level 3 leaves just the
        // epic button active.
        m_UpgradeButtons[index]->SetActive(level > m_BuildingLevel);
        // A free level shows at least two kits: a player with none sees 2, a player with five sees
        // 5.
        m_UpgradeKitAmountLabels[index]->SetText(
            QString::number(IsFree(level) ? std::max(KitsHeld(level), FREE_KITS) : KitsHeld(level)));
    }
    m_CurrentLevelButton->SetCheckedSilently(true);
    m_CurrentLevelSprite->SetSpriteName(UpgradeLevels::Of(m_BuildingLevel).sprite);
    // Each level tells its own offer, also before the reader rests on it, and not the last building's.
    for (int level = m_BuildingLevel + 1; level <= UpgradeLevels::EPIC; ++level) {
        MenuText::Speak(ButtonOf(level), SpokenOffer(level));
    }
    // Drops the choice left over from the last building. KitsFor gives 0 for the present level, so
    // the Upgrade button stays disabled until a higher one is chosen.
    UpdateUIForSelectedLevel(m_BuildingLevel);
}

// Returning 0 for levels already reached lets the Upgrade button depend on one test, whether the
// result is above 0.
int BM_UpgradeBuilding::KitsFor(int level) const {
    if (level <= m_BuildingLevel) {
        return 0;
    }
    return IsFree(level) ? FREE_KITS : KitsHeld(level);
}

QString BM_UpgradeBuilding::HeaderFor(int level) const {
    return Localization::Get(level > m_BuildingLevel ? "@B_UpgradeThisBuildingToLevel"
                                                     : "@B_ThisBuildingIsOfLevel")
        .replace("XX", UpgradeLevels::GetStringForLevel(level));
}

/// The level is named as the window names it and numbered as the map numbers it. On the tutorial planet the
/// kit is given, not taken from the cargo, and it is said so.
QString BM_UpgradeBuilding::SpokenOffer(int level) const {
    // The parts are joined by commas. For a rare upgrade with two kits held they are the header,
    // the level number 3, one rare kit, the 2 in the inventory and the benefit. The present level
    // leaves out both kit parts.
    QStringList spoken = {HeaderFor(level),
                          Localization::Get("@A_UpgradeLevel") + ' ' + QString::number(level)};
    if (level > m_BuildingLevel) {
        spoken << "1 " + Inventory::GetItemName(UpgradeLevels::Of(level).kit)
               << (IsFree(level) ? Localization::Get("@A_KitGivenHere")
                                 : NumberFormat::Format(KitsFor(level), "N0") + ' ' +
                                       Localization::Get("@A_InInventory"));
    }
    return (spoken << UpgradeBenefit::Of(*BottomMenu::m_CurrentBuilding, level).spoken).join(", ");
}

void BM_UpgradeBuilding::UpdateUIForSelectedLevel(int level) {
    // The building is dereferenced below, so a click that arrives while the page is closed is
    // dropped. The call at the end of Open passes only because the base class's Open ran first.
    if (!IsOpen()) {
        return;
    }
    m_LevelToUpgradeTo = level;
    const UpgradeBenefit benefit = UpgradeBenefit::Of(*BottomMenu::m_CurrentBuilding, level);
    m_SelectedLevelSprite->SetSpriteName(UpgradeLevels::Of(level).sprite);
    m_SelectedHeaderLabel->SetText(HeaderFor(level));
    m_ChangeInlay_01->UpdateStats(benefit.value, benefit.sprite, benefit.spoken);
    m_PerformUpgradeButton->SetInteractable(KitsFor(level) > 0);
    // KitsFor is 0 for the present level as well, so the level is compared too. Without that, the
    // page would report a missing kit before anything was chosen.
    m_MissingKitLabel->SetText(level > m_BuildingLevel && KitsFor(level) == 0
                                   ? Localization::Get("@A_MissingUpgradeKit")
                                   : QString());
    // The loop in Open starts above the present level, so that level's button gets its spoken text
    // here.
    MenuText::Speak(ButtonOf(level), SpokenOffer(level));
    MenuText::Speak(
        m_PerformUpgradeButton,
        level > m_BuildingLevel
            ? Localization::Get("@A_UpgradeTo").replace("XX", UpgradeLevels::GetStringForLevel(level))
            : Localization::Get("@B_Menu_Upgrade"));
}

// Does not upgrade by itself: it moves the reader to the Upgrade button, and the player still has
// to activate that. The buttons that lead here belong to higher levels, so a disabled Upgrade
// button means that the kit is missing.
void BM_UpgradeBuilding::AttemptUpgrade_Access() {
    if (m_PerformUpgradeButton->IsInteractable()) {
        MenuText::ReaderOf(m_PerformUpgradeButton).SelectItem(true);
    } else {
        Ormlyn_AccessibilityManager::Say(Localization::Get("@A_MissingUpgradeKit"));
    }
}

void BM_UpgradeBuilding::ConfirmBuildingUpgrade() {
    // Building and level are copied before the menu closes, so the steps after Show(false) do not
    // depend on what the menu still has selected.
    Building* building = BottomMenu::m_CurrentBuilding;
    const int level = m_LevelToUpgradeTo;
    if (!building || level <= m_BuildingLevel) {
        PLANET_UI_LOG.Error("Trying to upgrade to an invalid level");
        return;
    }
    BottomMenu::Show(false);
    // A free upgrade touches neither the inventory nor the online service, so there is no reply to
    // wait for.
    if (IsFree(level)) {
        BottomMenu::UpgradeSelectedBuilding(building, level);
    } else {
        PlayerConfirmedUpgrade(*building, level);
    }
}

void BM_UpgradeBuilding::PlayerConfirmedUpgrade(Building& building, int level) {
    const QString kitID = Inventory::GetItemInstanceIDOfType(UpgradeLevels::Of(level).kit);
    // Leaves before the waiting effect is placed and the reader is paused, so there is nothing to
    // undo.
    if (kitID.isEmpty()) {
        ReportFailure("@B_UpgradeFailedDesc2");
        return;
    }
    const QPointer<SceneObject> waitingEffect =
        RegionAnchors::Place(UpgradeLevels::Of(level).waitingEffect, *building.m_LandscapeTile);

    // The building's upgrade sequence resumes the reader when it announces the new level.
    Ormlyn_AccessibilityManager::PauseAccessibility(true, false);
    // The building and the effect may be destroyed before the reply arrives. QPointer turns null
    // in that case, and the page itself is not captured. The callback returns true when the kit
    // has been used for the upgrade and false when it has not.
    OnlineServices::UseInventoryItem(
        kitID, [target = QPointer(&building), level, waitingEffect](OnlineServices_ErrorCodes resultCode,
                                                                    const QString& errorMessage) {
            // The effect stands for the wait alone, so it ends whatever the reply was.
            TimedEmitterDisable::DisableAndDestroy(waitingEffect, WAITING_EFFECT_FADE);
            const bool isPaid = resultCode == OnlineServices_ErrorCodes::NoError;
            if (isPaid && target) {
                BottomMenu::UpgradeSelectedBuilding(target, level);
                return true;
            }
            // No upgrade sequence starts on this path, so nothing else would resume the reader.
            Ormlyn_AccessibilityManager::PauseAccessibility(false, false);
            if (!isPaid) {
                ReportFailure("@B_UpgradeFailedDesc");
                PLANET_UI_LOG.Warning("Upgrade failed. Probably harmless. Error Message: " + errorMessage);
            }
            // A kit for a building that is gone comes back.
            return false;
        });
}
