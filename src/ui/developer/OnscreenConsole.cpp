/*
 * Keeps a bounded list of lines and joins it into one label while the canvas is active. Lines come
 * either from the log subscription made in OnStart or from LogText, and m_CatchEngineLog decides
 * which. A console that starts while another is registered in `instance` destroys its own object.
 */
#include "ui/developer/OnscreenConsole.h"

#include "platform/scene/Scene.h"
#include "platform/text/Log.h"
#include "platform/widgets/Label.h"

void OnscreenConsole::OnStart() {
    if (instance) {
        Object()->Destroy();
        return;
    }
    instance = this;
    Scene::KeepOnReload(Object());
    if (m_CatchEngineLog) {
        // The log hands lines from other threads to the main one.
        Log::OnLine.Subscribe(this, [this](Log::Level /*level*/, const QString& line) { AddLine(line); });
    }
}

void OnscreenConsole::LogText(const QString& line) {
    if (instance && !instance->m_CatchEngineLog && !line.isEmpty()) {
        instance->AddLine(line);
    }
}

void OnscreenConsole::ToggleVisibility() {
    if (instance) {
        instance->m_Canvas->SetActive(!instance->m_Canvas->IsActiveSelf());
        // Lines that arrive while the canvas is hidden only enter m_Entries, so showing it has to
        // refresh the label; after hiding, this call does nothing.
        instance->RebuildText();
    }
}

void OnscreenConsole::AddLine(const QString& line) {
    m_Entries.append(line);
    if (m_Entries.size() > m_MaxLineCount) {
        m_Entries.removeFirst();
    }
    RebuildText();
}

void OnscreenConsole::RebuildText() {
    if (m_Canvas->IsActiveSelf()) {
        m_DebugText->SetText(m_Entries.join('\n'));
    }
}
