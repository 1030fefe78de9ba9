/*
 * Shows one plain page at a time and returns control through its callback. A new page first aborts
 * the old one, whose callback is then dropped.
 */
#include "tutorials/TutorialDialogPage.h"

#include "platform/scene/Scene.h"
#include "platform/widgets/Label.h"
#include "tutorials/TutorialLog.h"

void TutorialDialogPage::ShowTutorialDialog(const QString& text, std::function<void()> callbackOnContinue) {
    AbortDialog();
    s_Shown = Scene::Instantiate<TutorialDialogPage>("Tutorials/Tutorial Dialog Page", Scene::Root());
    if (!s_Shown) {
        TIMELINE_LOG.Error("The dialog page could not be created.");
        callbackOnContinue();
        return;
    }
    s_Shown->m_DialogText->SetText(text);
    s_Shown->m_CallbackOnContinue = std::move(callbackOnContinue);
}

void TutorialDialogPage::AbortDialog() {
    if (TutorialDialogPage* page = std::exchange(s_Shown, nullptr)) {
        page->m_CallbackOnContinue = {};
        page->Object()->Destroy();
    }
}

void TutorialDialogPage::OnContinuePressed() {
    // The copy is needed because AbortDialog clears the member. The page goes before the callback
    // runs, since the callback may open the next page, which a later abort would close.
    if (const std::function<void()> callback = m_CallbackOnContinue) {
        AbortDialog();
        callback();
    }
}
