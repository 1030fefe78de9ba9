/*
 * Gives the windows one shared way to pause both tutorial systems, to tell whether they are still
 * open, and to report an error in a plain dialog.
 */
#include "windows/WindowSupport.h"

#include "platform/text/Localization.h"
#include "tutorials/Pellarin.h"
#include "tutorials/TutorialSystem.h"
#include "ui/ScreenSystem.h"

void WindowSupport::PauseTutorials(bool pause) {
    TutorialSystem::PauseHighlighting(pause);
    // The main menu keeps the lesson paused for as long as it is shown.
    Pellarin::PauseUIBlockAndHighlight(pause ||
                                       ScreenSystem::GetCurrentScreenID() == ScreenSystem::ScreenId::Main);
}

bool WindowSupport::IsOpen(const GameWindow& window) {
    // Compares addresses, so another window object registered under the same id counts as not
    // open.
    return ScreenSystem::GetWindow(window.m_WindowId) == &window;
}

void WindowSupport::ShowMessage(const QString& headerKey, const QString& text) {
    // Only the header is translated here; the text must arrive translated, as it does from
    // ShowCouldNotConnect.
    ScreenSystem::OpenConfirmationWindow(ConfirmationWindow::ConfirmationId::None, {}, {},
                                         Localization::Get(headerKey), text);
}

void WindowSupport::ShowCouldNotConnect() {
    ShowMessage("@G_Error_CouldNotConnect", Localization::Get("@G_Error_CouldNotConnectLong"));
}

void WindowSupport::CloseIfOpen(GameWindow& window) {
    if (IsOpen(window)) {
        window.CloseWindow();
    }
}
