/*
 * Plays gained rewards on a single overlay: PlayRewardAnimation picks a presentation by item type
 * and, except for the time orb, starts it as a coroutine. A Spotlight at the top of each coroutine
 * takes the screen and gives it back when the coroutine's frame goes. Cash and energy cells count
 * a local copy of the balance into the HUD labels while HoldHud keeps the HUD off them; the
 * release puts the true figures back. Presentations that overlap share m_Presentations, so input
 * returns with the last one.
 */
#include "progression/inventory/ItemUseAnimations.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "foundation/GameManager.h"
#include "foundation/SaveGame.h"
#include "online/OnlineServices.h"
#include "planet_ui/GameWorldScreen.h"
#include "planet_ui/hud/HudStatusBar.h"
#include "platform/audio/Audio.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Maths.h"
#include "platform/text/Localization.h"
#include "platform/text/Log.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Tween.h"
#include "progression/LevelRun.h"
#include "progression/ProgressionSupport.h"
#include "progression/inventory/Inventory.h"
#include "progression/inventory/RewardShowcase.h"
#include "ui/SpriteManager.h"

using namespace progression;

namespace {

const Log LOG("Inventory");

constexpr float DIM = 0.5f;
constexpr int CASH_STEPS = 10;
constexpr float STEP_DURATION = 0.25f;
constexpr int LOOSE_CELLS = 2;
// Frame time is divided by this before it moves the experience run: a frame of 0.065 s advances it
// by 0.02.
constexpr float SECONDS_PER_LEVEL = 3.25f;

/// While held, the HUD leaves its money and energy-cell labels to the presentation. Afterwards it shows the
/// true figures, whatever the backend answered.
void HoldHud(bool hold) {
    if (GameWorldScreen* hud = GameWorldScreen::Instance) {
        // The flag has to drop before the two refreshes, since the HUD leaves these labels alone
        // while it is up. Without a planet HUD there is nothing to hold.
        hud->m_CurrentlyAnimating = hold;
        if (!hold) {
            GameWorldScreen::UpdateMoney();
            hud->UpdateVirtualCurrencyDisplay();
        }
    }
}

// The member pointer picks which label of the status bar to write. The "Pop" tween is looked up on
// the label's parent and may be absent; the text is set either way.
void CountIntoHud(SceneRef<Label> HudStatusBar::*figure, const QString& text) {
    if (const GameWorldScreen* hud = GameWorldScreen::Instance) {
        Label& label = *(hud->m_StatusBar->*figure);
        label.SetText(text);
        if (Tween* pop = Tween::Find(label.Object()->Parent(), "Pop")) {
            pop->Restart();
        }
    }
}

Task SendOne(const RewardShowcase* showcase, QPointF target) {
    Audio::Play("pop");
    showcase->FlyTo(target);
    showcase->Pop();
    // Callers raise their figure after awaiting this, so the number changes one step after its
    // sprite has set off.
    co_await Seconds(STEP_DURATION);
}

void AnnounceGain(const QString& gain) {
    Announce(Localization::Get("@A_YouReceive") + " " + gain);
}

}  // namespace

/// Takes the screen for one presentation and gives it back, also when the task is stopped half way.
class ItemUseAnimations::Spotlight {
public:
    Spotlight(ItemUseAnimations* overlay, SceneObject* group) : m_Overlay(overlay), m_Group(group) {
        ScreenSystem::ShowBottomMenu(false);
        ScreenSystem::EnableAllUserInput(false);
        // Counts this presentation in before its first wait, so another one that ends meanwhile
        // cannot switch the overlay off.
        ++overlay->m_Presentations;
        overlay->Object()->SetActive(true);
        Fade(*overlay->m_BackgroundTween, 0, DIM);
    }

    ~Spotlight() {
        // The overlay may have been destroyed while the task was suspended, or have given up
        // Instance in OnDestroy. The group belongs to the same scene, so nothing is touched then.
        if (!m_Overlay || Instance != m_Overlay) {
            return;
        }
        m_Group->SetActive(false);
        // With two presentations running, the first to end takes the count from 2 to 1 and hides
        // just its own group; the second reaches 0 and releases the screen. HoldHud is repeated
        // here for a task that was stopped before its own release.
        if (--m_Overlay->m_Presentations == 0) {
            m_Overlay->Object()->SetActive(false);
            HoldHud(false);
            ScreenSystem::EnableAllUserInput(true);
        }
    }

    // A copy would lower m_Presentations twice for a single increase.
    Q_DISABLE_COPY_MOVE(Spotlight)

private:
    QPointer<ItemUseAnimations> m_Overlay;
    SceneObject* m_Group;
};

void ItemUseAnimations::OnCreate() {
    // The first overlay stays; a later one removes its own scene object. OnDestroy compares with
    // Instance for that reason, or the duplicate's end would clear the pointer to the one in use.
    if (Instance) {
        Object()->Destroy();
    } else {
        Instance = this;
    }
}

void ItemUseAnimations::OnDestroy() {
    if (Instance == this) {
        Instance.clear();
    }
}

void ItemUseAnimations::PlayRewardAnimation(EITemType itemType, const QString& valueAsStringOverride) {
    PlayRewardAnimation(itemType, 0, valueAsStringOverride);
}

void ItemUseAnimations::PlayRewardAnimation(EITemType itemType, quint64 valueOverride,
                                            const QString& valueAsStringOverride,
                                            EITemType receivedItemType) {
    ItemUseAnimations* overlay = Instance;
    if (!overlay) {
        return;
    }
    Audio::Play("new_reward");
    // Evaluated just in the cases that call it, so the item's own value is not looked up for the
    // others.
    const auto value = [&] { return valueOverride > 0 ? valueOverride : Inventory::GetItemValue(itemType); };
    switch (itemType) {
        using enum EITemType;
        case Cash: overlay->StartTask(overlay->PresentCash(value(), valueAsStringOverride)); break;
        // Runs on the planet HUD without a Spotlight, so the overlay neither dims the screen nor
        // takes input for it.
        case TimeOrb: GameWorldScreen::PlayTimeOrbActivationAnimation(); break;
        case XPBoost: overlay->StartTask(overlay->PresentExperience()); break;
        case VirtualCurrencyBox:
            overlay->StartTask(overlay->PresentEnergyCells("box_energycells", static_cast<int>(value())));
            break;
        case VirtualCurrency:
            overlay->StartTask(overlay->PresentEnergyCells("energy_cell", LOOSE_CELLS));
            break;
        case TradePortQuestReward: overlay->StartTask(overlay->PresentCargoBox(receivedItemType)); break;
        default: LOG.Error("Cannot play reward animation for unsupported item type " + EnumName(itemType));
    }
}

void ItemUseAnimations::FadeOutBackground() const {
    // Called while the caller's Spotlight still counts, so 1 means that no other presentation
    // needs the dimmed background.
    if (m_Presentations == 1) {
        Fade(*m_BackgroundTween, DIM, 0);
    }
}

// The text is taken by value because the coroutine goes on after the caller's string may be gone.
Task ItemUseAnimations::PresentCash(quint64 amount, QString textOverride) {
    const Spotlight spotlight(this, m_CashContainer->Object());
    const QString text = textOverride.isEmpty() ? Grouped(amount) : textOverride;
    const auto* planet = SaveGame::saveGame->planetData_HighFrequency;
    // A private copy to count on; the planet's accounts stay untouched. Without planet data it
    // starts empty.
    QList<quint64> shownAccounts = planet ? planet->m_Accounts : QList<quint64>();
    AnnounceGain("$" + text);
    HoldHud(true);

    m_CashContainer->Prepare("topbar_icon_cash");
    m_CashContainer->Explode();
    co_await Seconds(0.5f);
    m_CashContainer->ShowSprite();
    co_await Seconds(1);
    m_CashContainer->ShowAmount(text);
    co_await Seconds(1);

    // A text override fails the condition at once: nothing flies, and the money label is not
    // counted.
    for (int step = 0; step < CASH_STEPS && textOverride.isEmpty(); ++step) {
        co_await SendOne(m_CashContainer, GameWorldScreen::GetCashSpritePositon());
        // For 1004 each step adds 100.4 rounded to 100, so the count ends 4 short. HoldHud(false)
        // below replaces it with the true figure.
        shownAccounts.append(RoundToInt<quint64>(static_cast<float>(amount) / CASH_STEPS));
        CountIntoHud(&HudStatusBar::m_MoneyLabel,
                     SaveGame::PlanetData_HighFrequency::ConvertAccountsToMoneyString(shownAccounts));
    }

    HoldHud(false);
    m_CashContainer->FadeOut();
    FadeOutBackground();
    // Keeps the Spotlight alive during the fade; its end switches the group off at once.
    co_await Seconds(1);
}

Task ItemUseAnimations::PresentEnergyCells(QString spriteName, int count) {
    const Spotlight spotlight(this, m_EnergyCellContainer->Object());
    const QString text = Grouped(count) + " " + Localization::Plural("@G_VirtualCurrency", count);
    // Read once, then raised locally by one per cell: from 40, two cells show 41 and 42.
    quint32 shownBalance = OnlineServices::GetVirtualCurrencyAmount();
    AnnounceGain(text);
    HoldHud(true);

    m_EnergyCellContainer->Prepare(spriteName);
    // Must follow Prepare, which gives both sprites the same name. The box stays in the middle
    // while single cells fly.
    m_EnergyCellContainer->m_FloatingSprite->SetSpriteName("energy_cell");
    m_EnergyCellContainer->Explode();
    co_await Seconds(0.5f);
    m_EnergyCellContainer->ShowSprite();
    m_EnergyCellContainer->ShowAmount(text);
    co_await Seconds(2);

    for (int cell = 0; cell < count; ++cell) {
        co_await SendOne(m_EnergyCellContainer, GameWorldScreen::GetEnergyCellSpritePositon());
        CountIntoHud(&HudStatusBar::m_VirtualCurrencyLabel, Grouped(++shownBalance));
    }

    HoldHud(false);
    m_EnergyCellContainer->FadeOut();
    FadeOutBackground();
    co_await Seconds(2);
}

Task ItemUseAnimations::PresentExperience() {
    const Spotlight spotlight(this, m_XPContainer);
    // sPrevPlayerXP must already hold the experience from before the boost, as the bar fills from
    // there to the present figure.
    LevelRun run(sPrevPlayerXP, GameManager::GetPlayerXP());
    const QString bonus =
        "+" + Grouped(Inventory::GetItemValue(EITemType::XPBoost)) + "% " + Localization::Get("@G_XP");
    AnnounceGain(bonus);
    // Bar and labels are filled in while the container is still hidden, so it does not appear with
    // the figures of an earlier boost.
    m_XPProgressbar->SetValue(run.Progress());
    m_CurrentLabel->SetText(LevelText(run.Level()));
    m_XPBonusLabel->SetText(bonus);
    m_ScaleXPLabel->ResetToBeginning();
    co_await Seconds(0.5f);
    m_XPContainer->SetActive(true);
    Fade(*m_XPContainerAlphaTween, 0, 1);
    co_await Seconds(0.5f);
    m_ScaleXPLabel->Restart();
    co_await Seconds(0.5f);

    while (!run.IsOver()) {
        // A true result marks a new level, and the level label changes only then; the bar follows
        // on each frame.
        if (run.Advance(FrameClock::Delta() / SECONDS_PER_LEVEL)) {
            m_LevelUpShakeTween->Restart();
            m_CurrentLabel->SetText(LevelText(run.Level()));
        }
        m_XPProgressbar->SetValue(run.Progress());
        co_await NextFrame();
    }

    co_await Seconds(0.5f);
    Fade(*m_XPContainerAlphaTween, 1, 0);
    FadeOutBackground();
    co_await Seconds(1);
}

Task ItemUseAnimations::PresentCargoBox(EITemType content) {
    const Spotlight spotlight(this, m_RewardContainer->Object());
    const QString name = Inventory::GetItemName(content);
    Ormlyn_AccessibilityManager::PauseAccessibility(false, false);
    AnnounceGain("1 " + name);

    // Cleared before the button appears, so a tap left over from an earlier box cannot open this
    // one.
    m_RewardTapped = false;
    m_RewardContainer->Prepare("cargobox");
    co_await Seconds(0.5f);
    m_RewardContainer->ShowSprite();
    m_RewardGlow->SetActive(true);
    m_RewardButton->SetActive(true);
    co_await Seconds(0.75f);
    m_RewardContainer->SetPulsing(true);
    // With a screen reader on, the box opens without a tap.
    co_await Until([this] { return m_RewardTapped || IsScreenReaderOn(); });

    m_RewardButton->SetActive(false);
    m_RewardGlow->SetActive(false);
    m_RewardContainer->SetPulsing(false);
    // SetSprite changes the floating sprite too, so the content and not the box flies to the
    // inventory. Prepare would not do here, as it hides the centre sprite.
    m_RewardContainer->SetSprite(SpriteManager::GetSpriteName(content));
    m_RewardContainer->Explode();
    m_RewardContainer->Pop();
    m_RewardContainer->ShowAmount(name);
    co_await Seconds(2);

    m_RewardContainer->FlyTo(GameWorldScreen::GetInventorySpritePositon());
    m_RewardContainer->FadeOut();
    FadeOutBackground();
    co_await Seconds(1.5f);
}
