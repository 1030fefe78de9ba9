#include "ui/ConfirmationWindow.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "platform/audio/Audio.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "tutorials/Pellarin.h"
#include "tutorials/TutorialSystem.h"
#include "ui/ScreenSystem.h"
#include "ui/dialogs/DialogContent.h"
#include "world/GameWorld.h"

namespace {

using WindowId = GameWindow::WindowId;

/// The windows that keep their blur, and the planet shut, when a dialog above them closes.
constexpr std::array COVERING_WINDOWS = {WindowId::Settings, WindowId::Storage, WindowId::Friends,
                                         WindowId::Cargo};

void ShowIfAny(Label& label, const QString& text) {
    label.SetText(text);
    label.SetActive(!text.isEmpty());
}

/// Takes the action by value, as it may open the dialog again with another one.
void CloseAndRun(std::function<void()> action) {
    ScreenSystem::CloseConfirmationWindow();
    if (action) {
        action();
    }
}

}  // namespace

void ConfirmationWindow::Open(ConfirmationId windowID, OkCallback okCallback, CancelCallback cancelCallback,
                              const QString& headerText, const QString& labelText, int iValue, bool blur) {
    Ormlyn_AccessibilityManager::PauseAccessibility(false);
    Audio::Play("window_opening");
    m_WindowID = windowID;
    GameWorld::sAllowUserInput = false;
    m_OkCallback = std::move(okCallback);
    m_CancelCallback = std::move(cancelCallback);
    Show(DialogContent::For(windowID, headerText, labelText, iValue));
    if (blur) {
        ScreenSystem::BlurScreen(true);
    }
    TutorialSystem::PauseHighlighting(true);
}

void ConfirmationWindow::Show(const DialogContent& content) {
    if (content.m_Header) {
        m_HeaderText->SetText(*content.m_Header);
    }
    m_Picture->SetSpriteName(content.m_Sprite);
    m_Picture->SetActive(!content.m_Sprite.isEmpty());
    ShowIfAny(*m_SimpleText, content.m_Text);
    ShowIfAny(*m_DetailText, content.m_Detail);

    using Buttons = DialogContent::Buttons;
    const bool isPair = content.m_Buttons == Buttons::Pair ||
                        (content.m_Buttons == Buttons::PairIfCancellable && m_CancelCallback);
    m_OKSingleButton->SetActive(!isPair);
    m_OKButton->SetActive(isPair);
    m_CancelButton->SetActive(isPair);
    if (std::exchange(m_IsDestructive, content.m_IsDestructive) != content.m_IsDestructive) {
        Q_EMIT destructiveChanged();
    }

    OnOrientationChanged();
    Object()->SetActive(true);
}

void ConfirmationWindow::Close() {
    Audio::Play("window_closing");
    const bool isCovered = std::ranges::any_of(COVERING_WINDOWS, &ScreenSystem::GetWindow);
    GameWorld::sAllowUserInput = !isCovered;
    if (!isCovered) {
        ScreenSystem::BlurScreen(false);
    }
    // The settings keep the pointer hidden until they close themselves.
    TutorialSystem::PauseHighlighting(ScreenSystem::GetWindow(WindowId::Settings) != nullptr);
    Object()->SetActive(false);
    if (m_WindowID == ConfirmationId::PlanetInformation) {
        Pellarin::SendGamePlayEvent("Planet Effect Window Closed");
    }
}

void ConfirmationWindow::OnOk() {
    CloseAndRun(m_OkCallback);
}

void ConfirmationWindow::OnCancel() {
    CloseAndRun(m_CancelCallback);
}

void ConfirmationWindow::OnOrientationChanged() {
    const float share = ScreenSystem::IsInPortraitOrientation() ? 3.75f : 2.75f;
    m_MainContainer->setProperty("minimumHeight", int(float(ScreenSystem::GetActualScreenHeight()) / share));
}
