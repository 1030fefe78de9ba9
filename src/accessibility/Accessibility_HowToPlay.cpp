/*
 * Shows the help as a small tree of topics: an entry that has a page of its own becomes a button,
 * any other becomes a paragraph. ShowHowToPlay creates the screen, OnStart opens the first topic,
 * and from then on a button or back calls OpenPage, which rebuilds the list. m_Topic holds the
 * page on show, and back looks up its parent in the tree.
 */
#include "accessibility/Accessibility_HowToPlay.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "accessibility/Ormlyn_BaseElement.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"

namespace {

constexpr const char* FIRST_TOPIC = "ChooseTopic";

/// A topic is named by its text key without the common beginning. An entry that is a topic itself is a
/// button.
struct Page {
    // Empty for the first topic, which tells OnBackPressed to close the screen.
    QString m_Parent;
    QStringList m_Entries;
};

const QHash<QString, Page>& Pages() {
    static const QHash<QString, Page> PAGES{
        {FIRST_TOPIC, {"", {"General", "Gestures", "Colonies", "Research"}}},
        {"General", {FIRST_TOPIC, {"General_01", "General_02", "General_03", "General_04"}}},
        {"Colonies", {FIRST_TOPIC, {"Colonies_01", "Colonies_02", "Colonies_03"}}},
        {"Research", {FIRST_TOPIC, {"Research_01"}}},
        {"Gestures", {FIRST_TOPIC, {"Gestures_General", "Gestures_Planets"}}},
        {"Gestures_General",
         {"Gestures",
          {"Gestures_General_Details", "Gestures_General_01", "Gestures_General_02", "Gestures_General_03"}}},
        {"Gestures_Planets",
         {"Gestures", {"Gestures_Planets_Details", "Gestures_Planets_01", "Gestures_Planets_02"}}},
    };
    return PAGES;
}

// For example, "General_01" becomes "@A_HowToPlay_General_01".
QString KeyOf(const QString& topic) {
    return "@A_HowToPlay_" + topic;
}

}  // namespace

void Accessibility_HowToPlay::ShowHowToPlay(std::function<void()> onClosed) {
    SceneObject* screen = Scene::Instantiate("Accessibility_HowToPlay", Scene::Root());
    // If the screen or its component can't be had, `onClosed` is dropped without being called.
    if (auto* howToPlay = screen ? screen->GetComponentInChildren<Accessibility_HowToPlay>() : nullptr) {
        howToPlay->m_OnClosed = std::move(onClosed);
    }
}

void Accessibility_HowToPlay::OnBackPressed() {
    // A copy, because OpenPage overwrites m_Topic and the topic that was left is still needed to
    // find its button.
    const QString left = m_Topic;
    if (const QString parent = Pages()[left].m_Parent; parent.isEmpty()) {
        // Moved into a local first, so that the call below doesn't rely on a member of the
        // destroyed screen.
        const std::function<void()> onClosed = std::exchange(m_OnClosed, {});
        Object()->Destroy();
        if (onClosed) {
            onClosed();
        }
    } else {
        OpenPage(parent);
        // Back leads to the topic that was left, as it leads back to whatever opened a window.
        if (const Button* opener = m_TopicButtons.value(left)) {
            opener->Object()->GetComponentInChildren<Ormlyn_BaseElement>()->SelectItem(true);
        }
    }
}

void Accessibility_HowToPlay::OnStart() {
    OpenPage(FIRST_TOPIC);
}

void Accessibility_HowToPlay::OpenPage(const QString& topic) {
    for (SceneObject* entry : m_ListRoot->Children()) {
        entry->SetActive(false);
        entry->Destroy();
    }
    m_TopicButtons.clear();
    // m_Topic is empty only until the first call, so coming back to the first topic doesn't count
    // as the first page.
    const bool isFirstPage = std::exchange(m_Topic, topic).isEmpty();
    m_HelpTopicHeaderLabel->SetKey(KeyOf(topic));
    for (const QString& entry : Pages()[topic].m_Entries) {
        const QVariantMap caption{{"key", KeyOf(entry)}};
        if (Pages().contains(entry)) {
            auto* button = Scene::Instantiate<Button>("Accessibility/ListButton", m_ListRoot, caption);
            connect(button, &Button::clicked, this, [this, entry] { OpenPage(entry); });
            m_TopicButtons.insert(entry, button);
        } else {
            Scene::Instantiate("Accessibility/ListParagraph", m_ListRoot, caption);
        }
    }
    m_ScrollView->ResetPosition();
    if (!isFirstPage) {
        // The entries of the old page are gone, so the reader is sent to the new header. On the
        // way back, OnBackPressed then moves on to the topic's button.
        Ormlyn_AccessibilityManager::SelectElement(m_HelpTopicHeaderLabel->Object(), true);
    }
}
