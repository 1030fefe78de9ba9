/*
 * Turns the fetched change log into a list of maps for the skin at each opening, before the window
 * is shown.
 */
#include "windows/info/WindowChangeLog.h"

#include "ui/ScreenSystem.h"

void WindowChangeLog::Open() {
    QVariantList entries;
    for (const ScreenSystem::SChangeLogEntry& entry : ScreenSystem::GetChangeLog()) {
        entries.append(QVariantMap{{"header", entry.m_BuildName}, {"changes", entry.m_ChangeLog}});
    }
    SetEntries(entries);
    GameWindow::Open();
}
