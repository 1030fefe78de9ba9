#include "accessibility/reader/ElementReader.h"

#include "accessibility/AccessibleDropdown.h"
#include "accessibility/AccessibleUIGroupRoot.h"
#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "accessibility/reader/ReaderTexts.h"
#include "platform/input/Input.h"

namespace {

using EUIElement = Ormlyn_BaseElement::EUIElement;

/// As it stands in the keys of type words and hints; empty for what is no control.
QString ControlName(const Ormlyn_BaseElement& element) {
    static const std::map<EUIElement, QString> NAMES{{EUIElement::EButton, "Button"},
                                                     {EUIElement::EToggle, "Toggle"},
                                                     {EUIElement::ESlider, "Slider"},
                                                     {EUIElement::ETextEdit, "TextEdit"},
                                                     {EUIElement::EDropDown, "Dropdown"}};
    return NAMES.contains(element.Type()) ? NAMES.at(element.Type()) : QString();
}

}  // namespace

void ElementReader::ReadItem(Ormlyn_BaseElement* element, Detail detail) {
    if (!element || !Ormlyn_AccessibilityManager::IsActive()) {
        return;
    }
    const QString control = ControlName(*element);
    SayAudio(element->m_TextAsAudio, element->GetTextToRead(), EAudioType::Element_Hint,
             EInterrupt::Elements);
    if (!control.isEmpty() && !element->IsInteractable()) {
        m_Queue.QueuePause(m_DisabledDelay);
        SayAudio({}, ReaderTexts::Get("ElementDisabled"), EAudioType::Element_Hint);
    }
    if (!element->GetCurrentValueAsAudio().isEmpty() || !element->GetCurrentValueAsText().isEmpty()) {
        m_Queue.QueuePause(m_ValueDelay);
        SayAudio(element->GetCurrentValueAsAudio(), element->GetCurrentValueAsText(),
                 EAudioType::Element_Text);
    }
    if (element->m_ReadType) {
        m_Queue.QueuePause(detail == Detail::Continuous ? m_TypeDelay / 2 : m_TypeDelay);
        SayAudio({}, control.isEmpty() ? control : ReaderTexts::Get("Element_" + control),
                 EAudioType::Element_Type);
    }
    if (detail == Detail::Full) {
        m_Queue.QueuePause(m_HintDelay);
        ReadHint(*element);
    }
}

void ElementReader::ReadHint(const Ormlyn_BaseElement& element) {
    if (element.m_CustomHint) {
        SayAudio(element.m_HintAsAudio, Ormlyn_BaseElement::FilterText(element.GetCustomHint()),
                 EAudioType::Element_Hint);
    } else if (const QString control = ControlName(element); !control.isEmpty()) {
        SayAudio({}, ReaderTexts::Get(KeyForInput("Hint" + control)), EAudioType::Element_Hint);
    }
}

void ElementReader::ReadContainerName(const AccessibleUIGroupRoot& container) {
    if (Ormlyn_AccessibilityManager::IsActive()) {
        SayAudio({}, container.GetContainerName(), EAudioType::Container_Name);
    }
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
