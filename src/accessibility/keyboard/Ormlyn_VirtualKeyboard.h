#pragma once

#include "platform/scene/Component.h"
#include "platform/text/Json.h"

class Button;
class Label;
class Sprite;

/// The screen reader's own keyboard. Its keys are ordinary elements, so the player moves over them with the
/// usual gestures, and every change of the text is spoken. At most one is open.
class Ormlyn_VirtualKeyboard : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class EKeyboardMode { Default, Password };
    enum class EKeyboardPage { Letters, Numbers, Symbols };

    struct OrmlynKeyboardLayout {
        QString m_SystemLanguage = "English";
        /// One character for each key; a twenty-seventh brings out the tenth key of the second row.
        QString m_Letters = "QWERTYUIOPASDFGHJKLZXCVBNM";
        /// Left and right of the space bar.
        QString m_BottomKeys = ",.";
        JSON_FIELDS(m_SystemLanguage, m_Letters, m_BottomKeys)
    };

    /// Holds the 27 letter keys, in order.
    SCENE_REF(SceneObject, m_LetterRoot)
    SCENE_REF(Label, m_PreviewText)
    SCENE_REF(Button, m_LanguageButton)
    SCENE_REF(Button, m_EmailAtButton)
    SCENE_REF(Button, m_ShiftKey)
    SCENE_REF(Sprite, m_ShiftSymbol)
    SCENE_REF(Button, m_SwitchKey)
    SCENE_REF(Button, m_LeftOfSpace)
    SCENE_REF(Button, m_RightOfSpace)
    SCENE_REF(Button, m_ReturnKey)

    static inline QPointer<Ormlyn_VirtualKeyboard> Instance;

    /// Replaces an open keyboard without telling its listeners.
    static Ormlyn_VirtualKeyboard* ShowOnscreenKeyboard(const QString& prefilledText,
                                                        EKeyboardMode keyboardMode, bool startCapitalized,
                                                        bool allowMultiline);
    /// The listeners belong to the open keyboard.
    static void SetOnFinishListener(std::function<void(const QString& text, bool confirmed)> listener);
    static void SetOnChangeListener(std::function<void(const QString& text)> listener);
    static bool IsOpen() { return !Instance.isNull(); }
    /// As if the player had cancelled.
    static void CloseKeyboard();
    static bool SupportsSystemLanguage();
    /// Whether a hardware Return is the keyboard's own, rather than activating the focused key.
    static bool TakesReturnKey();

    Q_INVOKABLE void OnLetterKeyPressed(const QString& text);
    Q_INVOKABLE void OnSpacePressed();
    Q_INVOKABLE void OnBackSpacePressed();
    Q_INVOKABLE void OnReturnPressed();
    Q_INVOKABLE void OnShiftKeyPressed();
    Q_INVOKABLE void OnToggleKeyPressed();
    Q_INVOKABLE void OnLanguageKeyPressed();
    Q_INVOKABLE void OnDonePressed() { Finish(m_EditedText, true); }
    Q_INVOKABLE void OnCancelPressed() { Finish(m_OriginalText, false); }
    Q_INVOKABLE void OnClearTextPressed() { ChangeText({}); }

private:
    void OnFrame() override;
    void OnFocus(bool focused) override;

    void Initialize(const QString& text, EKeyboardMode mode, bool startCapitalized, bool allowMultiline);
    void ChooseLanguage(const QString& language);
    void ShowPage(EKeyboardPage page);
    void FillKeys();
    void SetShift(bool isActive);
    void ChangeText(const QString& text);
    void ShowPreview();
    void Finish(const QString& text, bool confirmed);

    std::function<void(const QString&, bool)> m_OnFinishListener;
    std::function<void(const QString&)> m_OnChangeListener;
    QString m_OriginalText;
    QString m_EditedText;
    EKeyboardMode m_KeyboardMode = EKeyboardMode::Default;
    EKeyboardPage m_CurrentKeyboardPage = EKeyboardPage::Letters;
    OrmlynKeyboardLayout m_ActiveLetterLayout;
    QString m_PreferredLanguage;
    bool m_AllowMultiLine = false;
    bool m_StartCapitalized = true;
    bool m_ShiftModeActive = false;
    float m_CursorBlinkTimer = 0;
};
