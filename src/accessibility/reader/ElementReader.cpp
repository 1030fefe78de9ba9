#include "accessibility/reader/ElementReader.h"

#include "accessibility/AccessibleDropdown.h"
#include "accessibility/AccessibleUIGroupRoot.h"
#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "accessibility/reader/ReaderTexts.h"
#include "platform/input/Input.h"

namespace {

using EUIElement = Ormlyn_BaseElement::EUIElement;
using Manager = Ormlyn_AccessibilityManager;

/// How a kind of control is named in the keys of its type word and hint, and the sound that may replace the
/// type word.
struct Control {
    QString m_Name;
    QString Manager::*m_Sound;
};

/// Nothing for what is no control.
std::optional<Control> ControlOf(const Ormlyn_BaseElement& element) {
    static const std::map<EUIElement, Control> CONTROLS{
        {EUIElement::EButton, {"Button", &Manager::m_ButtonAsAudio}},
        {EUIElement::EToggle, {"Toggle", &Manager::m_ToggleAsAudio}},
        {EUIElement::ESlider, {"Slider", &Manager::m_SliderAsAudio}},
        {EUIElement::ETextEdit, {"TextEdit", &Manager::m_TextEditAsAudio}},
        {EUIElement::EDropDown, {"Dropdown", &Manager::m_DropDownAsAudio}}};
    const auto found = CONTROLS.find(element.Type());
    return found == CONTROLS.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

ElementReader::ElementReader(const Manager& manager) : m_Manager(manager), m_Queue(*manager.m_AudioQueue) {}

void ElementReader::ReadItem(Ormlyn_BaseElement* element, Detail detail, Asked asked) {
    if (!element || !Ormlyn_AccessibilityManager::IsActive()) {
        return;
    }
    const QString words = element->GetTextToRead() + '\n' + element->GetCurrentValueAsText();
    if (asked == Asked::ByGame && element == m_LastRead && words == m_LastWords && *m_IsLastReadingHeard) {
        return;
    }
    NoteReading(*element, words);
    QueueElement(*element, detail, EInterrupt::Elements);
    QueueEndOfReading();
}

void ElementReader::ReadWhole(const std::vector<Ormlyn_BaseElement*>& elements, Ormlyn_BaseElement& focus) {
    if (elements.empty() || !Ormlyn_AccessibilityManager::IsActive()) {
        return;
    }
    // A reading of the page's first element that is still under way, as when the focus came to a new page's
    // header a frame before, goes on into this one rather than being cut off and said again.
    const bool isTopUnderWay = m_LastRead == elements.front() && *m_IsLastReadingHeard;
    // The game's own requests to read the focus are answered by this reading while it lasts.
    NoteReading(focus, focus.GetTextToRead() + '\n' + focus.GetCurrentValueAsText());
    // The control with the focus comes last, so that the reading ends where the next key acts; a page without
    // controls is read in order, with the focus at its top.
    const bool isFocusLast = ControlOf(focus).has_value();
    EInterrupt interrupts = isTopUnderWay ? EInterrupt::None : EInterrupt::Elements;
    for (Ormlyn_BaseElement* element : elements) {
        if ((element != &focus || !isFocusLast) && !(isTopUnderWay && element == elements.front())) {
            QueueElement(*element, Detail::Continuous, std::exchange(interrupts, EInterrupt::None));
        }
    }
    if (isFocusLast) {
        QueueElement(focus, Detail::Full, interrupts);
    }
    QueueEndOfReading();
}

void ElementReader::NoteReading(Ormlyn_BaseElement& element, const QString& words) {
    m_LastRead = &element;
    m_LastWords = words;
    m_IsLastReadingHeard = std::make_shared<bool>(true);
}

void ElementReader::QueueElement(Ormlyn_BaseElement& element, Detail detail, EInterrupt interrupts) {
    const std::optional<Control> control = ControlOf(element);
    SayAudio(element.m_TextAsAudio, element.GetTextToRead(), EAudioType::Element_Hint, interrupts);
    if (control && !element.IsInteractable()) {
        m_Queue.QueuePause(m_DisabledDelay);
        SayAudio(m_Manager.m_DisabledAsAudio, ReaderTexts::Get("ElementDisabled"), EAudioType::Element_Hint);
    }
    if (!element.GetCurrentValueAsAudio().isEmpty() || !element.GetCurrentValueAsText().isEmpty()) {
        m_Queue.QueuePause(m_ValueDelay);
        SayAudio(element.GetCurrentValueAsAudio(), element.GetCurrentValueAsText(), EAudioType::Element_Text);
    }
    if (element.ReadsType()) {
        m_Queue.QueuePause(detail == Detail::Continuous ? m_TypeDelay / 2 : m_TypeDelay);
        if (control) {
            SayAudio(m_Manager.*control->m_Sound, ReaderTexts::Get("Element_" + control->m_Name),
                     EAudioType::Element_Type);
        }
    }
    if (detail == Detail::Full) {
        ReadHint(element);
    }
}

/// The end of the reading, which also comes when the reading is cut off.
void ElementReader::QueueEndOfReading() {
    m_Queue.QueueAudio({.m_AudioType = EAudioType::Pause,
                        .m_CallbackOnDone =
                            [isHeard = std::weak_ptr(m_IsLastReadingHeard)] {
                                if (const std::shared_ptr<bool> flag = isHeard.lock()) {
                                    *flag = false;
                                }
                            }},
                       EInterrupt::None);
}

void ElementReader::ReadHint(const Ormlyn_BaseElement& element) {
    if (element.m_CustomHint) {
        m_Queue.QueuePause(m_HintDelay);
        SayAudio(element.m_HintAsAudio, Ormlyn_BaseElement::FilterText(element.GetCustomHint()),
                 EAudioType::Element_Hint);
    } else if (const std::optional<Control> control = ControlOf(element)) {
        // The hint of a kind of control is told once at once; later only to a player who rests on it a while.
        const QString hint = ReaderTexts::Get(KeyForInput("Hint" + control->m_Name));
        const bool isKnown = !m_HintsGiven.insert(hint).second;
        m_Queue.QueuePause(isKnown ? m_KnownHintDelay : m_HintDelay);
        SayAudio({}, hint, EAudioType::Element_Hint);
    }
}

void ElementReader::ReadContainerName(const AccessibleUIGroupRoot& container) {
    if (Ormlyn_AccessibilityManager::IsActive()) {
        SayAudio({}, container.GetContainerName(), EAudioType::Container_Name);
    }
}

void ElementReader::ReadEdge(const AccessibleUIGroupRoot& container) {
    SayAudio({}, container.GetEdgeName(), EAudioType::Element_Text, EInterrupt::Elements);
}

void ElementReader::ReadChangedValue(const Ormlyn_BaseElement& element) {
    SayAudio(element.GetCurrentValueAsAudio(), element.GetCurrentValueAsText(), EAudioType::Element_Text,
             EInterrupt::Elements);
    if (const auto* dropDown = qobject_cast<const AccessibleDropdown*>(&element)) {
        m_Queue.QueuePause(m_TypeDelay);
        SayAudio({},
                 ReaderTexts::Get("DropdownItemIndex")
                     .replace("XX", QString::number(dropDown->GetSelectedItemIndex()))
                     .replace("YY", QString::number(dropDown->GetItemCount())),
                 EAudioType::Element_Text);
    }
}

void ElementReader::ReadChosenOption(const Ormlyn_BaseElement& dropDown) {
    SayAudio({}, ReaderTexts::Get("DropdownItemSelected").replace("TT", dropDown.GetCurrentValueAsText()),
             EAudioType::Element_Text, EInterrupt::Elements);
}

void ElementReader::CutOff() {
    SayAudio({}, {}, EAudioType::App, EInterrupt::Elements);
}

QString ElementReader::KeyForInput(const QString& name) {
    return (Input::WasLastInputAKey() ? "Desktop_" : "Mobile_") + name;
}

void ElementReader::SayAudio(const QString& sound, const QString& text, EAudioType type,
                             EInterrupt interrupts) {
    m_Queue.QueueAudio({.m_TTS_Text = text, .m_Audio = sound, .m_AudioType = type}, interrupts);
}
