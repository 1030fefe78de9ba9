#include "ui/GameWindow.h"

#include "platform/widgets/Tween.h"
#include "ui/ScreenSystem.h"
#include "ui/Slide.h"

namespace {

float HiddenHeight(const SceneObject& background) {
    return -1.25f * static_cast<float>(background.Item()->height());
}

}  // namespace

void GameWindow::Init() {
    if (!m_Background) {
        m_Background = Object()->Find("Background");
    }
    if (m_Background) {
        m_OpenTween = Tween::Find<TweenPosition>(m_Background, "Open");
        m_CloseTween = Tween::Find<TweenPosition>(m_Background, "Close");
    }
    if (m_CloseTween) {
        m_CloseTween->OnFinished.Subscribe(this, &GameWindow::ClosingTweenDone);
    }
    OnOrientationChanged();
    Object()->SetActive(false);
    m_InitDone = true;
}

void GameWindow::Open() {
    if (!m_InitDone) {
        Init();
    }
    SetClosing(false);
    Object()->SetActive(true);
    if (!m_OpenTween || !m_CloseTween) {
        return;
    }
    if (!std::exchange(m_IsTweening, true)) {
        PlaceForSlide(*m_OpenTween, HiddenHeight(*m_Background));
    }
    Slide(*m_OpenTween, *m_CloseTween, 0);
}

void GameWindow::Close() {
    SetClosing(true);
    if (m_OpenTween && m_CloseTween) {
        Slide(*m_CloseTween, *m_OpenTween, HiddenHeight(*m_Background));
    } else {
        ClosingTweenDone();
    }
}

void GameWindow::CloseWindow() {
    ScreenSystem::ShowWindow(m_WindowId, false);
}

void GameWindow::HandleSystemKey(const QString& key) {
    if (key == "back") {
        CloseWindow();
    }
}

void GameWindow::OnFrame() {
    if (!m_InitDone) {
        Init();
    }
}

void GameWindow::ClosingTweenDone() {
    m_IsTweening = false;
    SetClosing(false);
    Object()->SetActive(false);
}

void GameWindow::SetClosing(bool closing) {
    m_WindowIsClosing = closing;
    Q_EMIT closingChanged();
}
