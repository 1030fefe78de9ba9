#include "tutorials/TutorialWindow.h"

#include <QQuickItem>

#include "accessibility/AccessibleUIGroupRoot.h"
#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "accessibility/Ormlyn_BaseElement.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Scene.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Tween.h"
#include "tutorials/dialog/TutorialData.h"
#include "ui/ScreenSystem.h"

namespace {

/// A window or a dialog that the player opened. The menu of a region is none: it is not one of the windows.
bool IsPlayersWindowOpen() {
    return ScreenSystem::IsAnyWindowOpen() || ScreenSystem::IsConfimartionWindowOpen();
}

}  // namespace

void TutorialWindow::OnCreate() {
    Instance = this;
}

void TutorialWindow::Init(const TutorialData& tutorialData, std::function<void()> onCloseCallback) {
    QStringList pages;
    std::ranges::transform(tutorialData.m_Pages, std::back_inserter(pages),
                           &TutorialData::MajorZevara_PageData::GetLocalizedText);
    Enqueue({pages, std::move(onCloseCallback), false});
}

void TutorialWindow::Init(const QStringList& tutorialPages, std::function<void()> callbackOnClose) {
    Enqueue({tutorialPages, std::move(callbackOnClose), true});
}

void TutorialWindow::Enqueue(Speech speech) {
    if (!speech.pages.isEmpty()) {
        m_Speeches.append(std::move(speech));
        if (m_Speeches.size() == 1) {
            StartWindowWhenClear();
        }
    } else if (speech.onClose) {
        speech.onClose();
    }
}

void TutorialWindow::StartWindowWhenClear() {
    if (!m_Waiting.IsRunning()) {
        m_Waiting = StartTask(ShowWhenClear());
    }
}

Task TutorialWindow::ShowWhenClear() {
    while (IsPlayersWindowOpen()) {
        co_await NextFrame();
    }
    if (!m_Speeches.isEmpty() && !Object()->IsActiveSelf()) {
        StartWindow();
    }
}

void TutorialWindow::StartWindow() {
    m_PageIndex = 0;
    // A player who listens hears her pages as news, and keeps the focus where it was: the page window stands
    // beside the rest of the screen for the reader instead of above it, and is reached by moving there.
    if (auto* group = Object()->GetComponent<AccessibleUIGroupRoot>()) {
        group->m_PopUp = !Ormlyn_AccessibilityManager::IsEnabled();
        group->m_Aside = Ormlyn_AccessibilityManager::IsEnabled();
    }
    Object()->SetActive(true);
    SetPage();
    m_OpenTween->Restart();
    Audio::Play("window_opening");
    if (Ormlyn_AccessibilityManager::IsEnabled()) {
        Audio::Play("accessibility_tutorialOpen");
    }
}

void TutorialWindow::SetPage() {
    const QStringList& pages = m_Speeches.first().pages;
    m_TutorialText->SetText(
        QString(pages[m_PageIndex]).replace("\n\n\n\n", "\n\n").replace("\n\n\n", "\n\n"));
    m_TutorialPages->SetText(pages.size() > 1 ? QString("%1 / %2").arg(m_PageIndex + 1).arg(pages.size())
                                              : QString());
    m_ButtonLabel->SetKey(m_PageIndex + 1 < pages.size() ? "@T_Button_Next" : "@T_Button_Close");
    ReadPage();
}

/// With the focus on her page, the page is read whole; elsewhere her whole message is news, heard once what
/// the player hears has ended, and the focus stays where it is.
void TutorialWindow::ReadPage() {
    const SceneObject* focus = Ormlyn_AccessibilityManager::GetCurrentFocusObject();
    if (focus && focus->IsSelfOrChildOf(Object())) {
        Ormlyn_AccessibilityManager::ReadPageWhole(m_TutorialText->Object());
    } else {
        m_IsMessagePending = m_PageIndex == 0 && Ormlyn_AccessibilityManager::IsEnabled();
    }
}

void TutorialWindow::OnFrame() {
    if (!m_IsMessagePending || !Ormlyn_AccessibilityManager::IsActive() || m_Speeches.isEmpty()) {
        return;
    }
    m_IsMessagePending = false;
    // Her name comes first, so that the message is not taken for what the player was hearing.
    QStringList message = {Localization::Get("@T_GuideName") + ":"};
    for (const QString& page : m_Speeches.first().pages) {
        message << Ormlyn_BaseElement::FilterText(page).simplified();
    }
    Ormlyn_AccessibilityManager::SayInTurn(message.join(' '));
}

void TutorialWindow::OnLateFrame() {
    QQuickItem* window = Object()->Item();
    const SceneObject* sheet = Scene::Find("Menu Sheet");
    const QQuickItem* menu = sheet ? sheet->Item() : nullptr;
    const QRectF opened =
        menu && menu->isVisible() ? menu->mapRectToItem(window, menu->boundingRect()) : QRectF();
    if (window && window->property("opened").toRectF() != opened) {
        window->setProperty("opened", opened);
    }
}

void TutorialWindow::OnButtonClick() {
    if (!m_Speeches.isEmpty() && m_PageIndex + 1 < m_Speeches.first().pages.size()) {
        ++m_PageIndex;
        SetPage();
    } else {
        Close();
    }
}

void TutorialWindow::BlockerClicked() {
    m_ButtonHintTween->Restart();
}

void TutorialWindow::Close() {
    if (m_Speeches.isEmpty()) {
        return;
    }
    // The callback may well open the window again.
    const std::function<void()> onClose = m_Speeches.takeFirst().onClose;
    Object()->SetActive(false);
    if (m_Speeches.isEmpty()) {
        Audio::Play("window_closing");
    } else {
        StartWindowWhenClear();
    }
    if (onClose) {
        onClose();
    }
}

void TutorialWindow::RemoveCallback() {
    if (!m_Speeches.isEmpty()) {
        m_Speeches.resize(1);
        m_Speeches.first().onClose = {};
    }
}

void TutorialWindow::AbortStepPages() {
    if (m_Speeches.isEmpty()) {
        return;
    }
    Speech shown = m_Speeches.takeFirst();
    m_Speeches.removeIf([](const Speech& speech) { return speech.isFromStep; });
    m_Speeches.prepend(std::move(shown));
    if (m_Speeches.first().isFromStep) {
        m_Speeches.first().onClose = {};
        Close();
    }
}
