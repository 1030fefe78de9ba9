/*
 * Runs an on-screen keyboard that edits one text and speaks along. ShowOnscreenKeyboard makes the
 * single Instance, which also holds the listeners, so these can be set only after it. Key presses,
 * including those of a real keyboard read in OnFrame, end in the same handlers, and edits go
 * through ChangeText, which settles shift, tells the change listener and speaks. Changes of page,
 * language or shift relabel the keys in FillKeys. Finish closes the keyboard and reports the
 * result.
 */
#include "accessibility/keyboard/Ormlyn_VirtualKeyboard.h"

#include <QTextBoundaryFinder>

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "accessibility/Ormlyn_BaseElement.h"
#include "accessibility/reader/ReaderTexts.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Scene.h"
#include "platform/text/Content.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace {

using Keyboard = Ormlyn_VirtualKeyboard;
using Layout = Keyboard::OrmlynKeyboardLayout;

constexpr const char* ENGLISH = "English";
constexpr size_t EXTRA_KEY = 19;
constexpr qsizetype LETTERS_WITHOUT_EXTRA_KEY = 26;
constexpr float CURSOR_BLINK_DURATION = 0.8f;
constexpr QColor SHIFT_OFF_TINT(110, 110, 110);

struct Layouts {
    std::vector<Layout> m_SupportedKeyboardLayouts;
    Layout m_NumbersLayout;
    Layout m_SymbolsLayout;
    JSON_FIELDS(m_SupportedKeyboardLayouts, m_NumbersLayout, m_SymbolsLayout)
};

/// What a page is announced as, and the caption and spoken name of its shift and switch keys.
struct PageLooks {
    const char* m_Announcement;
    const char* m_ShiftCaption;
    const char* m_ShiftName;
    const char* m_SwitchCaption;
    const char* m_SwitchName;
};

// ShowPage uses the page as an index, so the rows must keep the order letters, numbers, symbols.
// Off the letters page the shift key changes between the other two, and its caption names the page
// it leads to.
constexpr std::array<PageLooks, 3> PAGES{{
    {"Keyboard_ShowingLetters", "", "Keyboard_ShiftKey", "123", "Keyboard_NumbersAndSymbols"},
    {"Keyboard_ShowingNumbers", "%{<", "Keyboard_Symbols", "abc", "Keyboard_Letters"},
    {"Keyboard_ShowingSymbols", "123", "Keyboard_Numbers", "abc", "Keyboard_Letters"},
}};

const Layouts& AllLayouts() {
    static const auto LAYOUTS = Content::Load<Layouts>("data/keyboards.json");
    return LAYOUTS;
}

std::optional<Layout> LayoutFor(const QString& language) {
    const std::vector<Layout>& layouts = AllLayouts().m_SupportedKeyboardLayouts;
    const auto found = std::ranges::find(layouts, language, &Layout::m_SystemLanguage);
    return found == layouts.end() ? std::nullopt : std::optional(*found);
}

void Announce(const char* key) {
    Ormlyn_AccessibilityManager::Say(ReaderTexts::Get(key));
}

// The spoken name is set as custom text, so it must be localised already. The key's object must
// carry an Ormlyn_BaseElement.
void Inscribe(Button& key, const QString& caption, const QString& spoken) {
    key.setProperty("text", caption);
    key.Object()->GetComponent<Ormlyn_BaseElement>()->SetCustomText(spoken);
}

}  // namespace

Keyboard* Keyboard::ShowOnscreenKeyboard(const QString& prefilledText, EKeyboardMode keyboardMode,
                                         bool startCapitalized, bool allowMultiline) {
    // A keyboard that is still open is destroyed directly, not through Finish, so its finish
    // listener is not called from here.
    if (Instance) {
        Instance->Object()->Destroy();
    }
    Instance = Scene::Instantiate<Keyboard>("Ormlyn Virtual Keyboard", Scene::Root());
    if (Instance) {
        Instance->Initialize(prefilledText, keyboardMode, startCapitalized, allowMultiline);
    }
    return Instance;
}

void Keyboard::SetOnFinishListener(std::function<void(const QString&, bool)> listener) {
    if (Instance) {
        Instance->m_OnFinishListener = std::move(listener);
    }
}

void Keyboard::SetOnChangeListener(std::function<void(const QString&)> listener) {
    if (Instance) {
        Instance->m_OnChangeListener = std::move(listener);
    }
}

void Keyboard::CloseKeyboard() {
    if (Instance) {
        Instance->OnCancelPressed();
    }
}

bool Keyboard::SupportsSystemLanguage() {
    return LayoutFor(Device::SystemLanguage()).has_value();
}

bool Keyboard::TakesReturnKey() {
    return IsOpen() && (Device::IsPhone() || Input::IsKeyHeld(Qt::Key_Shift));
}

void Keyboard::Initialize(const QString& text, EKeyboardMode mode, bool startCapitalized,
                          bool allowMultiline) {
    m_EditedText = m_OriginalText = text;
    m_KeyboardMode = mode;
    m_StartCapitalized = startCapitalized && mode != EKeyboardMode::Password;
    m_AllowMultiLine = allowMultiline;
    // Must be set before ChooseLanguage, which draws the keys in small or capital letters by it.
    m_ShiftModeActive = m_StartCapitalized && text.isEmpty();
    m_PreferredLanguage = SupportsSystemLanguage() ? Device::SystemLanguage() : ENGLISH;
    ChooseLanguage(m_PreferredLanguage);
    m_ReturnKey->Object()->GetComponent<Ormlyn_BaseElement>()->SetKey(allowMultiline ? "Keyboard_Return"
                                                                                     : "Keyboard_Done");
    ShowPreview();
    Announce("Keyboard_Showing");
    Announce(m_ShiftModeActive ? "Keyboard_ShiftOn" : "Keyboard_ShiftOff");
}

void Keyboard::ChooseLanguage(const QString& language) {
    // A language without a layout gets an empty one, and FillKeys then hides the letter keys.
    m_ActiveLetterLayout = LayoutFor(language).value_or(Layout());
    const bool hasTwoLanguages = m_PreferredLanguage != ENGLISH;
    // The button shows the language it leads to: with German preferred and English active it reads
    // "Ge" and is spoken as "German". If English is preferred there is nothing to change to, and
    // the at key is shown instead.
    const QString other = language == ENGLISH ? m_PreferredLanguage : ENGLISH;
    m_LanguageButton->SetActive(hasTwoLanguages);
    m_EmailAtButton->SetActive(!hasTwoLanguages);
    Inscribe(*m_LanguageButton, other.left(2), other);
    ShowPage(EKeyboardPage::Letters);
}

void Keyboard::ShowPage(EKeyboardPage page) {
    const PageLooks& looks = PAGES[static_cast<size_t>(page)];
    // Showing the current page again refills its keys without an announcement, as after a space
    // typed on the letters page.
    if (std::exchange(m_CurrentKeyboardPage, page) != page) {
        Announce(looks.m_Announcement);
    }
    // Shift ends on leaving the letters. This has to come before FillKeys, which reads it.
    m_ShiftModeActive = m_ShiftModeActive && page == EKeyboardPage::Letters;
    m_ShiftSymbol->SetActive(page == EKeyboardPage::Letters);
    Inscribe(*m_ShiftKey, looks.m_ShiftCaption, ReaderTexts::Get(looks.m_ShiftName));
    Inscribe(*m_SwitchKey, looks.m_SwitchCaption, ReaderTexts::Get(looks.m_SwitchName));
    FillKeys();
}

void Keyboard::FillKeys() {
    const std::array layouts{&std::as_const(m_ActiveLetterLayout), &AllLayouts().m_NumbersLayout,
                             &AllLayouts().m_SymbolsLayout};
    const Layout& layout = *layouts[static_cast<size_t>(m_CurrentKeyboardPage)];
    const bool isCapital = m_ShiftModeActive && m_CurrentKeyboardPage == EKeyboardPage::Letters;
    std::vector<Button*> keys = m_LetterRoot->GetComponentsInChildren<Button>();
    // Only buttons named "Letter" take letters, in the order in which the search finds them.
    std::erase_if(keys, [](const Button* key) { return key->objectName() != "Letter"; });

    qsizetype next = 0;
    for (size_t index = 0; index < keys.size(); ++index) {
        // `index` counts keys and `next` counts letters. With 26 letters or fewer, key 19 stays
        // blank and uses up no letter, so key 18 gets letter 18 and key 20 gets letter 19. Past
        // the last letter mid() gives an empty string, which hides the key.
        const bool isSkipped = index == EXTRA_KEY && layout.m_Letters.size() <= LETTERS_WITHOUT_EXTRA_KEY;
        const QString small = isSkipped ? QString() : layout.m_Letters.mid(next++, 1).toLower();
        const QString spoken = small == " " ? ReaderTexts::Get("Keyboard_Space") : small;
        keys[index]->SetActive(!small.isEmpty());
        // The localised text for capitals holds an "X" where the letter goes.
        Inscribe(*keys[index], isCapital ? small.toUpper() : small,
                 isCapital ? ReaderTexts::Get("Keyboard_CapitalLetter").replace('X', small) : spoken);
    }
    // The first and last characters of m_BottomKeys stand beside the space key; a single one would
    // appear on both sides.
    Inscribe(*m_LeftOfSpace, layout.m_BottomKeys.left(1), layout.m_BottomKeys.left(1));
    Inscribe(*m_RightOfSpace, layout.m_BottomKeys.right(1), layout.m_BottomKeys.right(1));
    m_ShiftSymbol->SetColor(m_ShiftModeActive ? QColor(Qt::white) : SHIFT_OFF_TINT);
}

void Keyboard::SetShift(bool isActive) {
    // On another page the state is only stored. If a text that starts with a capital is emptied on
    // the numbers page, the letters come up as capitals on the way back.
    if (std::exchange(m_ShiftModeActive, isActive) != isActive &&
        m_CurrentKeyboardPage == EKeyboardPage::Letters) {
        Announce(isActive ? "Keyboard_ShiftOn" : "Keyboard_ShiftOff");
        FillKeys();
    }
}

void Keyboard::OnLetterKeyPressed(const QString& text) {
    // A password's characters are not spoken as they are typed.
    if (m_KeyboardMode != EKeyboardMode::Password) {
        Ormlyn_AccessibilityManager::Say(text);
    }
    ChangeText(m_EditedText + text);
}

void Keyboard::OnSpacePressed() {
    OnLetterKeyPressed(" ");
    ShowPage(EKeyboardPage::Letters);
}

void Keyboard::OnBackSpacePressed() {
    // Deletes a whole visible character: an "e" followed by a combining accent is two code units,
    // and both go. On an empty text nothing happens, and the change listener is not called.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, m_EditedText);
    characters.toEnd();
    if (!m_EditedText.isEmpty()) {
        ChangeText(m_EditedText.left(characters.toPreviousBoundary()));
    }
}

void Keyboard::OnReturnPressed() {
    if (m_AllowMultiLine) {
        OnLetterKeyPressed("\n");
    } else {
        OnDonePressed();
    }
}

void Keyboard::OnShiftKeyPressed() {
    if (m_CurrentKeyboardPage == EKeyboardPage::Letters) {
        SetShift(!m_ShiftModeActive);
    } else {
        ShowPage(m_CurrentKeyboardPage == EKeyboardPage::Numbers ? EKeyboardPage::Symbols
                                                                 : EKeyboardPage::Numbers);
    }
}

void Keyboard::OnToggleKeyPressed() {
    ShowPage(m_CurrentKeyboardPage == EKeyboardPage::Letters ? EKeyboardPage::Numbers
                                                             : EKeyboardPage::Letters);
}

void Keyboard::OnLanguageKeyPressed() {
    ChooseLanguage(m_ActiveLetterLayout.m_SystemLanguage == ENGLISH ? m_PreferredLanguage : ENGLISH);
}

void Keyboard::ChangeText(const QString& text) {
    m_EditedText = text;
    m_CursorBlinkTimer = 0;
    // Shift lasts for one entry. It comes back by itself only when the text is empty again and was
    // to start with a capital.
    SetShift(m_StartCapitalized && text.isEmpty());
    if (m_OnChangeListener) {
        m_OnChangeListener(text);
    }
    // Only the default mode repeats the whole text after each change.
    if (m_KeyboardMode == EKeyboardMode::Default) {
        Ormlyn_AccessibilityManager::Say(text);
    }
}

void Keyboard::OnFrame() {
    m_CursorBlinkTimer += FrameClock::UnscaledDelta();
    ShowPreview();
    // At most one branch runs per frame, and typed text is taken only if neither backspace nor
    // return was pressed. The preview was drawn above, so it shows an edit made here from the next
    // frame on.
    if (Input::WasKeyPressed(Qt::Key_Backspace)) {
        OnBackSpacePressed();
    } else if (Input::WasKeyPressed(Qt::Key_Return) || Input::WasKeyPressed(Qt::Key_Enter)) {
        OnReturnPressed();
    } else if (!Input::TypedText().isEmpty()) {
        OnLetterKeyPressed(Input::TypedText());
    }
}

void Keyboard::OnFocus(bool focused) {
    if (!focused) {
        OnCancelPressed();
    }
}

void Keyboard::ShowPreview() {
    const bool isPassword = m_KeyboardMode == EKeyboardMode::Password;
    // The cursor is shown for the first 0.8 of every 1.6 seconds: at 1.0 it is hidden, at 2.0 it
    // is back. ChangeText resets the timer, so it is visible right after an edit.
    const bool showsCursor = std::fmod(m_CursorBlinkTimer, 2 * CURSOR_BLINK_DURATION) < CURSOR_BLINK_DURATION;
    m_PreviewText->SetText((isPassword ? QString(m_EditedText.size(), u'•') : m_EditedText) +
                           (showsCursor ? "|" : ""));
    // The reader gets the text without the cursor, and for a password a fixed phrase that gives
    // away neither its characters nor its length.
    m_PreviewText->Object()->GetComponent<Ormlyn_BaseElement>()->SetCustomText(
        isPassword ? ReaderTexts::Get("Keyboard_PasswordHidden") : m_EditedText);
}

void Keyboard::Finish(const QString& text, bool confirmed) {
    // A keyboard that has finished or been replaced stops here, so the finish listener is called
    // at most once.
    if (Instance != this) {
        return;
    }
    // Cleared before the listener runs, so that the listener can open a new keyboard without this
    // one being taken for an open one. The listener is still read from this object after Destroy,
    // which relies on the object not being deleted at once.
    Instance.clear();
    Object()->SetActive(false);
    Object()->Destroy();
    Announce("Keyboard_Hidden");
    if (m_OnFinishListener) {
        m_OnFinishListener(text, confirmed);
    }
}
