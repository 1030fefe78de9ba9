#pragma once

#include <memory>

#include "accessibility/Ormlyn_AudioQueue.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"

class AccessibleUIGroupRoot;
class ElementReader;
class Ormlyn_BaseElement;
class ReaderControls;
class ReaderFocus;

/// The screen reader as the game sees it. While it is on, a blocker keeps touches from the interface and the
/// reader's own gestures and keys move a focus over the elements of the active containers. Without a manager
/// in the scene it answers as a reader that is off.
class Ormlyn_AccessibilityManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using EInterrupt = Ormlyn_AudioQueue::EInterrupt;
    using OnTapEvent = std::function<void()>;

    SCENE_REF(Ormlyn_AudioQueue, m_AudioQueue)
    SCENE_REF(SceneObject, m_TouchBlocker)
    SCENE_REF(QQuickItem, m_Frame)
    SCENE_FIELD(bool, m_DefaultState, false)
    SCENE_FIELD(bool, m_AutoTurnOnIfScreenReaderDetected, true)
    SCENE_FIELD(bool, m_RecheckAutoEnablingOnResume, false)
    SCENE_FIELD(bool, m_SaveEnabledState, false)
    SCENE_FIELD(bool, m_HandleUI, true)
    SCENE_FIELD(bool, m_HandleMagicGestures, true)
    SCENE_FIELD(bool, m_ExploreByTouch, true)
    SCENE_FIELD(bool, m_ReadDisabledInteractables, true)
    SCENE_FIELD(bool, m_CyclicMenus, false)
    SCENE_FIELD(bool, m_AllowBuiltInVirtualKeyboard, true)
    SCENE_FIELD(bool, m_AndroidUseUpAndDownForElements, false)
    /// Sounds that, where given, stand for the word of a control that cannot be used, and for the type words.
    SCENE_FIELD(QString, m_DisabledAsAudio, QString())
    SCENE_FIELD(QString, m_ButtonAsAudio, QString())
    SCENE_FIELD(QString, m_ToggleAsAudio, QString())
    SCENE_FIELD(QString, m_SliderAsAudio, QString())
    SCENE_FIELD(QString, m_TextEditAsAudio, QString())
    SCENE_FIELD(QString, m_DropDownAsAudio, QString())

    static inline QPointer<Ormlyn_AccessibilityManager> instance;

    Ormlyn_AccessibilityManager();
    ~Ormlyn_AccessibilityManager() override;

    static bool IsEnabled();
    /// On and not paused.
    static bool IsActive();
    static void EnableAccessibility(bool enable, bool readNotification = false);
    static void ToggleAccessibility();
    /// For animations and waits: silences the reader and lifts its blocker until it is resumed.
    static void PauseAccessibility(bool pause, bool forceRepeatCurrentItem = false);
    static void BlockInput(bool block, bool stopSpeakingOnBlock = true);

    /// An announcement of the game; nothing while the reader is off.
    static void Say(const QString& textToSay, bool canBeInterrupted = true, bool allowVoiceOver = true,
                    EInterrupt interrupts = EInterrupt::Elements);
    /// For a game text that tells a gesture, the key of its form for the input used last: after a key, `key`
    /// with "_Keys" where there is such a text.
    static QString KeyForInput(const QString& key);
    /// For a game text that points at something on the screen, the key of its form for a listener: `key` with
    /// "_Heard" while the reader is on, where there is such a text.
    static QString KeyForReader(const QString& key);
    /// News that comes without the player's asking: it waits for what is being read instead of cutting it
    /// off.
    static void SayInTurn(const QString& text) { Say(text, true, true, EInterrupt::None); }
    /// Said only if no element is being read.
    static void SaySkippable(const QString& text);
    static void SayAs(const QString& text, Ormlyn_AudioQueue::EAudioType type,
                      std::function<void()> onDone = {});
    static void StopSpeaking();
    static bool IsSpeaking();
    /// Nothing is being said, and nothing waits to be: a reading of several lines has come to its end.
    static bool IsQuiet();
    static void ReadFromTop();
    static void ReadFromCurrent();

    static int GetSpeechRate();
    static int SetSpeechRate(int rate);
    static void SetLanguage(const QString& language);
    /// From the game's texts if they have the key, else from the reader's own table.
    static QString Localize(const QString& key);
    static QString Localize_Internal(const QString& key);

    /// Whole numbers are grouped; others get at most two decimals.
    static QString FormatNumberToCurrentLocale(double number);
    template <std::integral Integer>
    static QString FormatNumberToCurrentLocale(Integer number) {
        return std::cmp_less(number, 0) ? '-' + FormatWholeNumber(0 - static_cast<quint64>(number))
                                        : FormatWholeNumber(static_cast<quint64>(number));
    }

    /// Moves the focus to the element on this object.
    static bool SelectElement(SceneObject* element, bool forceRepeatItem = false);
    static void SetFocusToTopOfPage();
    /// Reads the whole container of the element on this object, ending on its first control, which gets
    /// the focus; for a page that has just opened. Given a control of the container, the reading ends on that
    /// one instead, as on a page that changed under the player's focus.
    static void ReadPageWhole(SceneObject* element, SceneObject* focus = nullptr);
    static void ResetCurrentContainerFocus();
    static SceneObject* GetCurrentFocusObject();
    static void RecalculateUIElementsOrder(SceneObject* parent = nullptr);
    /// Ends the interaction with a slider, drop-down or text field.
    static void FinishCurrentInteraction();

    /// A listener lives as long as its owner, or until it is unregistered.
    static void RegisterOnBackCallback(QObject* owner, OnTapEvent call) {
        m_OnBackCallbacks.Subscribe(owner, std::move(call));
    }
    static void UnregisterOnBackCallback(QObject* owner) { m_OnBackCallbacks.Unsubscribe(owner); }
    static void RegisterOnTwoFingerSingleTapCallback(QObject* owner, OnTapEvent call) {
        m_OnTwoFingerSingleTapCallbacks.Subscribe(owner, std::move(call));
    }
    static void UnregisterOnTwoFingerSingleTapCallback(QObject* owner) {
        m_OnTwoFingerSingleTapCallbacks.Unsubscribe(owner);
    }

    static inline Event<> m_OnBackCallbacks;
    static inline Event<> m_OnTwoFingerSingleTapCallbacks;
    /// The two-finger double tap.
    static inline Event<> m_OnPauseToggleCallbacks;
    static inline Event<> m_OnThreeFingerSingleTapCallbacks;
    static inline Event<> m_OnThreeFingerDoubleTapCallbacks;
    /// F4, which leads back to the centre of a map and chooses nothing there; where nothing listens, it
    /// stands for the three-finger tap.
    static inline Event<> m_OnCentreKeyCallbacks;
    /// While the first two have a listener, their swipes do not start continuous reading.
    static inline Event<> m_OnTwoFingerSwipeUpHandler;
    static inline Event<> m_OnTwoFingerSwipeDownHandler;
    static inline Event<> m_OnTwoFingerSwipeLeftHandler;
    static inline Event<> m_OnTwoFingerSwipeRightHandler;
    static inline Event<bool> m_OnAccessibilityModeChanged;

    /// Whether the system's own screen reader runs.
    static bool IsTalkBackEnabled();
    static bool ShouldUseBuiltInKeyboard();
    static bool GetSpeakDisabledInteractables();

    /// For the reader's own parts.
    ReaderFocus& Focus() const { return *m_Focus; }
    ElementReader& Reader() const { return *m_Reader; }
    bool TakesInput() const { return m_HandleUI && !m_BlockInput; }

private:
    static QString FormatWholeNumber(quint64 number);

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnPause(bool paused) override;

    bool ShouldAutoEnable();
    void SwitchOn(bool readNotification);
    void SwitchOff(bool readNotification);
    void Announce(const QString& key, bool canBeInterrupted, EInterrupt interrupts);
    void SayInstructionsAfterReading();
    void SavePluginEnabledState() const;
    void UpdateTouchBlocker();

    std::unique_ptr<ReaderFocus> m_Focus;
    std::unique_ptr<ElementReader> m_Reader;
    std::unique_ptr<ReaderControls> m_Controls;
    bool m_IsEnabled = false;
    QString m_InstructionsAfterReading;  // the first-time instructions, held back while a dialog is read
    bool m_Paused = false;
    bool m_BlockInput = false;
};
