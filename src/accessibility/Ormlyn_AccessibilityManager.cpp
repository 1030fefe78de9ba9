/*
 * Switches the screen reader on and off, pauses it and passes the game's requests on to the parts
 * that carry them out. OnCreate builds the reader, the focus and the controls; after that OnFrame
 * drives them and OnLateFrame keeps the frame around the current element. Static calls reach this
 * state through instance, and what they say goes into m_AudioQueue, which speaks it in its own
 * OnFrame. m_IsEnabled and m_Paused together decide whether the reader is active, so a change to
 * either has to be followed by UpdateTouchBlocker.
 */
#include "accessibility/Ormlyn_AccessibilityManager.h"

#include "accessibility/Ormlyn_ScrollControl.h"
#include "accessibility/keyboard/Ormlyn_VirtualKeyboard.h"
#include "accessibility/reader/ElementReader.h"
#include "accessibility/reader/ReaderControls.h"
#include "accessibility/reader/ReaderFocus.h"
#include "accessibility/reader/ReaderLog.h"
#include "accessibility/reader/ReaderTexts.h"
#include "foundation/TimeCheatPrevention.h"
#include "platform/device/Device.h"
#include "platform/device/Display.h"
#include "platform/device/KeyValueStore.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/services/Speech.h"
#include "platform/text/Localization.h"
#include "platform/text/NumberFormat.h"
#include "platform/widgets/Placement.h"
#include "platform/widgets/ScrollView.h"

namespace {

using Manager = Ormlyn_AccessibilityManager;
using EAudioType = Ormlyn_AudioQueue::EAudioType;

// Written as 1 or 0 at start, on pause and at each switch, but read back only while
// m_SaveEnabledState is set.
constexpr const char* ENABLED_KEY = "Ormlyn_Enabled_State";
constexpr const char* FIRST_TIME_KEY = "Accessibility_FirstTimeStartup";
constexpr int DEFAULT_SPEECH_RATE = 50;
constexpr float FRAME_MARGIN = 4;

// Runs every frame for the current element, so a view that already shows it is left where it is.
// Enclosing views are asked one by one, since an inner view can show the element while an outer
// one has it scrolled away.
void ScrollIntoView(const Ormlyn_BaseElement& element) {
    const SceneObject* target = element.GetTargetGameObject();
    if (!target->Item() || target->GetComponentInParents<Ormlyn_ScrollControl>()) {
        return;
    }
    for (ScrollView* view : target->GetComponentsInParents<ScrollView>()) {
        if (!view->IsInView(target->Item())) {
            view->CenterOn(target->Item());
        }
    }
}

}  // namespace

Manager::Ormlyn_AccessibilityManager() = default;
Manager::~Ormlyn_AccessibilityManager() = default;

void Manager::OnCreate() {
    if (instance) {
        READER_LOG.Info("Found another Ormlyn Accessibility Manager in the scene. Destroying this one.");
        // This one returns before its parts are built, so m_Focus and m_Controls stay null and its
        // OnFrame must not run. Static calls go on reaching the first manager.
        SetEnabled(false);
        Object()->Destroy();
        return;
    }
    instance = this;
    // Its blocker and frame must also cover what is added to the scene later.
    Object()->SetParent(Scene::Root(), false);
    // The focus takes a reference to the reader, so the reader has to exist first.
    m_Reader = std::make_unique<ElementReader>(*this);
    m_Focus = std::make_unique<ReaderFocus>(*this, *m_Reader);
    m_Controls = std::make_unique<ReaderControls>(*this);
    // Has to come before ShouldAutoEnable, which may already announce a text from ReaderTexts.
    ReaderTexts::LoadStoredLanguage();
    // Set directly and not through SwitchOn, so an automatic start does not raise
    // m_OnAccessibilityModeChanged and leaves the first-time instructions to a later SwitchOn.
    m_IsEnabled = ShouldAutoEnable();
    if (m_IsEnabled) {
        TimeCheatPrevention::sUseThreads = false;
    }
    UpdateTouchBlocker();
    SavePluginEnabledState();
}

void Manager::OnFrame() {
    // These two also run while the reader is off or paused; only the instructions held back need
    // an active one.
    m_Focus->UpdateContainerActivations();
    m_Controls->Update();
    if (IsActive()) {
        SayInstructionsAfterReading();
    }
}

void Manager::OnLateFrame() {
    const Ormlyn_BaseElement* element = IsActive() ? m_Focus->CurrentItem() : nullptr;
    m_Frame->setVisible(element != nullptr);
    if (element) {
        ScrollIntoView(*element);
        // Taken after the scrolling, which may have moved the element. With 2 pixels per unit, an
        // element of 200 by 100 pixels gets a frame of 108 by 58 units: 100 by 50 and the margin
        // of 4 on both sides.
        const QRectF rect = element->ScreenRect();
        m_Frame->setSize(rect.size() / Display::PixelsPerUnit() + QSizeF(2 * FRAME_MARGIN, 2 * FRAME_MARGIN));
        Placement::SetScreenCenter(m_Frame, QVector2D(rect.center()));
    }
}

// On return, a reader that is off may be turned on, while an active one starts the screen over.
// ShouldAutoEnable stands last in its condition because it can announce something, so it is asked
// only when its answer counts.
void Manager::OnPause(bool paused) {
    m_Focus->StopContinuousReading();
    if (paused) {
        SavePluginEnabledState();
    } else if (!m_IsEnabled && m_RecheckAutoEnablingOnResume && ShouldAutoEnable()) {
        EnableAccessibility(true);
    } else if (IsActive()) {
        if (IsTalkBackEnabled()) {
            Announce("TalkBack_PleaseSuspend", false, EInterrupt::Elements);
        }
        m_Focus->StartScreenOver();
    }
}

// A stored choice beats both the default and the detection: with m_SaveEnabledState set and 0
// stored, the answer is off even if the system's reader runs. Without one, m_DefaultState alone is
// enough, or a detected reader together with m_AutoTurnOnIfScreenReaderDetected.
bool Manager::ShouldAutoEnable() {
    const bool isDetected = IsTalkBackEnabled();
    const bool isOn = m_SaveEnabledState && KeyValueStore::HasKey(ENABLED_KEY)
                          ? KeyValueStore::GetInt(ENABLED_KEY) == 1
                          : m_DefaultState || (isDetected && m_AutoTurnOnIfScreenReaderDetected);
    if (isDetected && isOn) {
        Announce("TalkBack_PleaseSuspend", false, EInterrupt::Elements);
    } else if (isDetected) {
        READER_LOG.Info("Not turning on accessibility, because it was previously disabled");
    }
    return isOn;
}

bool Manager::IsEnabled() {
    return instance && instance->m_IsEnabled;
}

bool Manager::IsActive() {
    return IsEnabled() && !instance->m_Paused;
}

void Manager::EnableAccessibility(bool enable, bool readNotification) {
    if (!instance || enable == IsEnabled()) {
        return;
    }
    instance->m_Focus->StopContinuousReading();
    if (enable) {
        instance->SwitchOn(readNotification);
    } else {
        instance->SwitchOff(readNotification);
    }
    instance->UpdateTouchBlocker();
    instance->SavePluginEnabledState();
    // Raised last, so that a listener that asks IsEnabled or IsActive finds the new state. A call
    // that changes nothing has returned above and raises nothing.
    m_OnAccessibilityModeChanged.Raise(enable);
}

void Manager::ToggleAccessibility() {
    EnableAccessibility(!IsEnabled(), true);
}

void Manager::SwitchOn(bool readNotification) {
    TimeCheatPrevention::sUseThreads = false;
    m_Paused = false;
    m_IsEnabled = true;
    m_Reader->ForgetHints();
    // A missing key counts as 1, so the first switch finds 1 and later ones find 0. The first
    // time, the instructions take the place of the short notice, even without readNotification.
    const bool isFirstTime = KeyValueStore::GetInt(FIRST_TIME_KEY, 1) == 1;
    KeyValueStore::SetInt(FIRST_TIME_KEY, 0);
    const QString instructions = ElementReader::KeyForInput("General");
    if (!isFirstTime && readNotification) {
        Announce("EnabledAccessibility", false, EInterrupt::All);
    }
    // A dialog that waits for an answer is read whole at once; the long instructions wait for its end.
    if (m_Focus->ReadPopUpWhole()) {
        // On a later switch the empty text also clears instructions that are still held from
        // before.
        m_InstructionsAfterReading = isFirstTime ? instructions : QString();
        return;
    }
    if (isFirstTime) {
        Announce(instructions, true, EInterrupt::All);
    }
    m_Focus->StartScreenOver();
}

void Manager::SayInstructionsAfterReading() {
    // Asked every frame while the reader is active. The exchange empties the text as it is said,
    // so it is heard once.
    if (!m_InstructionsAfterReading.isEmpty() && !m_Focus->IsReadingContinuously() &&
        m_AudioQueue->IsCompletelyEmpty()) {
        Announce(std::exchange(m_InstructionsAfterReading, {}), true, EInterrupt::None);
    }
}

void Manager::SwitchOff(bool readNotification) {
    m_Controls->LeaveFocussedItem();
    Ormlyn_VirtualKeyboard::CloseKeyboard();
    if (Ormlyn_BaseElement* element = m_Focus->CurrentItem()) {
        element->HoverHighlight(false, Ormlyn_BaseElement::EHighlightSource::Internal);
    }
    m_IsEnabled = false;
    // Stopping comes after the steps above, so it also drops what they may have queued, and before
    // the notice, which it would otherwise drop as well.
    m_AudioQueue->Stop();
    if (readNotification) {
        Announce("DisabledAccessibility", false, EInterrupt::All);
    }
}

void Manager::PauseAccessibility(bool pause, bool forceRepeatCurrentItem) {
    if (!instance) {
        return;
    }
    instance->m_Focus->StopContinuousReading();
    // The exchange stands first, so the flag is stored even while the reader is off; SwitchOn
    // clears it again. Pausing twice does nothing the second time.
    if (std::exchange(instance->m_Paused, pause) == pause || !IsEnabled()) {
        return;
    }
    instance->m_AudioQueue->Stop();
    instance->UpdateTouchBlocker();
    if (!pause && forceRepeatCurrentItem) {
        instance->m_Focus->RepeatCurrentItem();
    }
}

void Manager::BlockInput(bool block, bool stopSpeakingOnBlock) {
    if (!instance) {
        return;
    }
    instance->m_Focus->StopContinuousReading();
    // A flag and not a count: after two blocks, one release is enough. It acts through TakesInput
    // and leaves the touch blocker as it is.
    instance->m_BlockInput = block;
    if (block && stopSpeakingOnBlock) {
        StopSpeaking();
    }
}

// Unlike Say, this does not ask IsEnabled: the notice of switching off, and the one
// ShouldAutoEnable gives, are queued while m_IsEnabled is still or already false.
void Manager::Announce(const QString& key, bool canBeInterrupted, EInterrupt interrupts) {
    m_AudioQueue->QueueAudio({.m_TTS_Text = ReaderTexts::Get(key),
                              .m_AudioType = EAudioType::App,
                              .m_IsInterruptible = canBeInterrupted},
                             interrupts);
}

void Manager::SavePluginEnabledState() const {
    KeyValueStore::SetInt(ENABLED_KEY, m_IsEnabled ? 1 : 0);
    KeyValueStore::Flush();
}

void Manager::UpdateTouchBlocker() {
    m_TouchBlocker->SetActive(IsActive() && m_HandleUI);
}

/// The game has one voice, so there is no system reader to hand speech to and `allowVoiceOver` changes
/// nothing.
void Manager::Say(const QString& textToSay, bool canBeInterrupted, bool /*allowVoiceOver*/,
                  EInterrupt interrupts) {
    // While the reader is off the text is dropped, not kept for later. A paused reader still
    // counts as enabled, so it does speak what is said during the pause.
    if (IsEnabled()) {
        instance->m_AudioQueue->QueueAudio({.m_TTS_Text = Ormlyn_BaseElement::FilterText(textToSay),
                                            .m_AudioType = EAudioType::App,
                                            .m_IsInterruptible = canBeInterrupted},
                                           interrupts);
    }
}

QString Manager::KeyForInput(const QString& key) {
    // For "Move" this looks for "Move_Keys"; without such a text, or after a touch, "Move" itself
    // is used.
    const QString forKeys = key + "_Keys";
    return Input::WasLastInputAKey() && Localization::Has(forKeys) ? forKeys : key;
}

QString Manager::KeyForReader(const QString& key) {
    const QString heard = key + "_Heard";
    return IsEnabled() && Localization::Has(heard) ? heard : key;
}

void Manager::SaySkippable(const QString& text) {
    // Only the entry being played is looked at, not those waiting. Behind an announcement of the
    // game the text is queued and follows it.
    if (IsEnabled() && !instance->m_AudioQueue->IsPlayingExceptAppOrSkippable()) {
        instance->m_AudioQueue->QueueAudio({.m_TTS_Text = text, .m_AudioType = EAudioType::Skippable},
                                           EInterrupt::None);
    }
}

void Manager::SayAs(const QString& text, EAudioType type, std::function<void()> onDone) {
    // onDone also runs when the entry is cut off or dropped from the queue, but not when the
    // reader is off or the text is empty, as then nothing is queued.
    if (IsEnabled()) {
        instance->m_AudioQueue->QueueAudio(
            {.m_TTS_Text = text, .m_AudioType = type, .m_CallbackOnDone = std::move(onDone)},
            EInterrupt::Elements);
    }
}

void Manager::StopSpeaking() {
    if (instance) {
        instance->m_AudioQueue->Stop();
    }
}

bool Manager::IsSpeaking() {
    // False during a queued pause too, so a gap between two lines looks like silence here; IsQuiet
    // is the one to ask for the end.
    return instance && instance->m_AudioQueue->IsPlaying();
}

bool Manager::IsQuiet() {
    return !instance || instance->m_AudioQueue->IsIdle();
}

void Manager::ReadFromTop() {
    if (IsEnabled()) {
        instance->m_Focus->StartReadingFromTop();
    }
}

void Manager::ReadFromCurrent() {
    if (IsEnabled()) {
        instance->m_Focus->StartReadingFromCurrentElement();
    }
}

int Manager::GetSpeechRate() {
    return instance ? instance->m_AudioQueue->GetSpeechRate() : DEFAULT_SPEECH_RATE;
}

int Manager::SetSpeechRate(int rate) {
    // Returns the rate that was really set: 150 comes back as 100. Without a manager the value
    // comes back unchanged and is not stored.
    return instance ? instance->m_AudioQueue->SetSpeechRate(rate) : rate;
}

void Manager::SetLanguage(const QString& language) {
    ReaderTexts::SetLanguage(language);
}

QString Manager::Localize(const QString& key) {
    // A key that starts with '@' goes to the game's texts without a check, so it does not fall
    // back to the reader's table.
    return key.startsWith('@') || Localization::Has(key) ? Localization::Get(key) : Localize_Internal(key);
}

QString Manager::Localize_Internal(const QString& key) {
    return ReaderTexts::Get(key);
}

QString Manager::FormatNumberToCurrentLocale(double number) {
    return NumberFormat::Format(number, "0.##", ReaderTexts::NumberCulture());
}

// Gets the size without the sign, which the template in the header puts in front. Thus -5 arrives
// as 5, and the lowest qint64 fits as well.
QString Manager::FormatWholeNumber(quint64 number) {
    return NumberFormat::Format(number, "N0", ReaderTexts::NumberCulture());
}

bool Manager::SelectElement(SceneObject* element, bool forceRepeatItem) {
    // No object is a quiet false; an object without the component is logged, too.
    auto* component = element ? element->GetComponent<Ormlyn_BaseElement>() : nullptr;
    if (element && !component) {
        READER_LOG.Warning("SelectElement: No Accessibility component found on object " + element->Name());
    }
    return component && component->SelectItem(forceRepeatItem);
}

void Manager::SetFocusToTopOfPage() {
    if (IsActive()) {
        instance->m_Focus->SetFocusToTopOfPage();
    }
}

void Manager::ReadPageWhole(SceneObject* element, SceneObject* focus) {
    // Does nothing while the reader is off or paused, or if the element has no container. A focus
    // object without the component counts as none given.
    auto* component = element && IsActive() ? element->GetComponent<Ormlyn_BaseElement>() : nullptr;
    if (AccessibleUIGroupRoot* container = component ? component->GetUIGroupContainer() : nullptr) {
        instance->m_Focus->ReadContainerWhole(*container,
                                              focus ? focus->GetComponent<Ormlyn_BaseElement>() : nullptr);
    }
}

void Manager::ResetCurrentContainerFocus() {
    if (AccessibleUIGroupRoot* container = IsActive() ? instance->m_Focus->CurrentContainer() : nullptr) {
        container->ResetToStart();
    }
}

SceneObject* Manager::GetCurrentFocusObject() {
    return IsEnabled() ? SceneObject::Of(instance->m_Focus->CurrentItem()) : nullptr;
}

void Manager::RecalculateUIElementsOrder(SceneObject* parent) {
    for (auto* container :
         (parent ? parent : Scene::Root())->GetComponentsInChildren<AccessibleUIGroupRoot>()) {
        // Only marks the container, so several calls before its next update cost one refresh.
        container->RefreshNextUpdate();
    }
}

void Manager::FinishCurrentInteraction() {
    if (instance) {
        instance->m_Controls->LeaveFocussedItem();
    }
}

bool Manager::IsTalkBackEnabled() {
    return Speech::Voice().IsSystemReaderOn();
}

bool Manager::ShouldUseBuiltInKeyboard() {
    return instance && instance->m_AllowBuiltInVirtualKeyboard && Device::IsPhone() &&
           Ormlyn_VirtualKeyboard::SupportsSystemLanguage();
}

bool Manager::GetSpeakDisabledInteractables() {
    return !instance || instance->m_ReadDisabledInteractables;
}
