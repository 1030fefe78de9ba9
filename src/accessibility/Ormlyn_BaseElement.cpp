/*
 * Works out what is spoken for a control and passes focus and activation on to it. The text comes
 * from a key, a fixed text or the labels below, may get a prefix, and is filtered last, in
 * GetTextToRead. Selecting, registering and noting an opener go through the nearest
 * AccessibleUIGroupRoot, which is looked up anew on each call. An activation raises its event
 * first and then runs the handler of the derived class.
 */
#include "accessibility/Ormlyn_BaseElement.h"

#include <QRegularExpression>

#include "accessibility/AccessibleUIGroupRoot.h"
#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "accessibility/Ormlyn_SelectionGroup.h"
#include "accessibility/reader/ReaderLog.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Placement.h"

using Manager = Ormlyn_AccessibilityManager;

// With both switches off, GetMainText returns this text as it stands, without a prefix and even if
// it is empty.
void Ormlyn_BaseElement::SetCustomText(const QString& itemText) {
    m_Text = itemText;
    m_TryToReadLabel = false;
    m_IsLocalizationKey = false;
}

void Ormlyn_BaseElement::SetCustomHintText(const QString& hintText, bool isLocalizationKey) {
    m_Hint = hintText;
    m_CustomHint = true;
    m_HintIsLocalizationKey = isLocalizationKey;
}

// An empty key switches the element back to reading its labels.
void Ormlyn_BaseElement::SetKey(const QString& key) {
    m_Text = key;
    m_IsLocalizationKey = !key.isEmpty();
    m_TryToReadLabel = key.isEmpty();
}

bool Ormlyn_BaseElement::SelectItem(bool forceRepeatItem) {
    AccessibleUIGroupRoot* container = GetUIGroupContainer();
    if (!container || !IsElementActive()) {
        READER_LOG.Info(QString("Trying to select element %1, but it is not active or in no container.")
                            .arg(Object()->Path()));
        return false;
    }
    return container->SelectItem(this, forceRepeatItem);
}

void Ormlyn_BaseElement::SetAsStartItem() {
    m_ForceStartHere = true;
    if (AccessibleUIGroupRoot* container = GetUIGroupContainer()) {
        container->SetAsStartItem(this);
    }
}

// Tags go first, so that a colour code that a tag split comes together and goes too.
QString Ormlyn_BaseElement::FilterText(QString text) {
    static const QRegularExpression TAGS(R"(\[-\]|\[/?b\]|</?[buiBUI]>)");
    constexpr qsizetype CODE_LENGTH = 8;
    text.remove(TAGS);
    // "[ff0000]Hi" has its "]" seven places after the "[", so eight characters go and "Hi" stays.
    // The six between are not checked. After a removal the search goes on at the same place, which
    // catches codes that follow each other directly.
    for (qsizetype at = text.indexOf('['); at >= 0 && at + CODE_LENGTH - 1 < text.size();
         at = text.indexOf('[', at)) {
        if (text[at + CODE_LENGTH - 1] == ']') {
            text.remove(at, CODE_LENGTH);
        } else {
            ++at;
        }
    }
    return text;
}

QString Ormlyn_BaseElement::GetTextToRead() const {
    return m_FilterText ? FilterText(GetMainText()) : GetMainText();
}

/// A hint that tells a gesture is told in the words of the input used last, where its text has those.
QString Ormlyn_BaseElement::GetCustomHint() const {
    return m_HintIsLocalizationKey ? Manager::Localize(Manager::KeyForInput(m_Hint)) : m_Hint;
}

SceneObject* Ormlyn_BaseElement::GetTargetGameObject() const {
    return m_ReferenceElement ? m_ReferenceElement.get() : Object();
}

// The search begins at the element's own object, so a container there wins over those above.
AccessibleUIGroupRoot* Ormlyn_BaseElement::GetUIGroupContainer() const {
    for (const SceneObject* object = Object(); object; object = object->Parent()) {
        if (auto* container = object->GetComponent<AccessibleUIGroupRoot>()) {
            return container;
        }
    }
    return nullptr;
}

void Ormlyn_BaseElement::Interact() {
    if (AccessibleUIGroupRoot* container = GetUIGroupContainer()) {
        container->NoteOpener(this);
    }
    RaiseThen(m_OnInteractionStart, &Ormlyn_BaseElement::OnInteract);
}

void Ormlyn_BaseElement::InteractEnd() {
    RaiseThen(m_OnInteractionEnd, &Ormlyn_BaseElement::OnInteractEnd);
}

void Ormlyn_BaseElement::InteractAbort() {
    RaiseThen(m_OnInteractionAbort, &Ormlyn_BaseElement::OnInteractAbort);
}

// A subscriber may destroy the element while the event is raised. The guarded pointer is then null
// and the handler is not run.
void Ormlyn_BaseElement::RaiseThen(const Event<>& event, void (Ormlyn_BaseElement::*action)()) {
    const QPointer<Ormlyn_BaseElement> self = this;
    event.Raise();
    if (self) {
        (this->*action)();
    }
}

// The groups only note the focus here and broadcast on their next frame, so a loss and a gain
// within one frame cancel out.
void Ormlyn_BaseElement::HoverHighlight(bool enable, EHighlightSource source) {
    OnHoverHighlight(enable);
    for (auto* group : Object()->GetComponentsInParents<Ormlyn_SelectionGroup>()) {
        group->NoteFocus(enable);
    }
    m_CallbackOnHighlight.Raise(enable, source);
}

// A label needs no control that can be used. Other kinds that cannot be used count only while the
// manager's setting has disabled ones spoken.
bool Ormlyn_BaseElement::IsElementActive() const {
    return IsActiveAndEnabled() && GetTargetGameObject()->IsActiveInHierarchy() &&
           (m_Type == EUIElement::ELabel || IsInteractable() || Manager::GetSpeakDisabledInteractables());
}

QRectF Ormlyn_BaseElement::ScreenRect() const {
    const QQuickItem* item = (m_UseTargetForOutline ? GetTargetGameObject() : Object())->Item();
    return item ? Placement::ScreenRect(item) : QRectF();
}

QString Ormlyn_BaseElement::GetMainText() const {
    if (m_IsLocalizationKey && !m_Text.isEmpty()) {
        return CombineWithPrefix(Manager::Localize(m_Text));
    }
    if (!m_TryToReadLabel) {
        return m_Text;
    }
    const QString text = LabelText();
    // Without any label text m_Text is the fallback, and it gets no prefix.
    return text.isEmpty() ? m_Text : CombineWithPrefix(text);
}

QString Ormlyn_BaseElement::LabelText() const {
    if (m_NameLabel) {
        return m_NameLabel->Text();
    }
    QStringList texts;
    for (const Label* label : GetTargetGameObject()->GetComponentsInChildren<Label>(Include::ActiveOnly)) {
        // A label inside may have been given better words than it shows.
        const auto* inner = label->Object()->GetComponent<Ormlyn_BaseElement>();
        // Leaving out this element itself prevents endless recursion, as GetMainText calls
        // LabelText.
        if (inner && inner != this && inner->m_Type == EUIElement::ELabel) {
            texts.append(inner->IsEnabled() ? inner->GetMainText() : QString());
        } else {
            texts.append(label->Text());
        }
    }
    // A null string equals an empty one, so blank labels go too: "Wood", "" and "20" give "Wood,
    // 20".
    texts.removeAll(QString());
    return texts.join(", ");
}

QString Ormlyn_BaseElement::CombineWithPrefix(const QString& text) const {
    if (m_Prefix.trimmed().isEmpty()) {
        return text;
    }
    QString prefix = m_PrefixIsLocalizationKey ? Manager::Localize(m_Prefix) : m_Prefix;
    if (!prefix.contains("{0}")) {
        return m_PrefixIsPostFix ? text + ' ' + prefix : prefix + ' ' + text;
    }
    // Numbers are filled in before "{0}", so that braces in the main text stay as they are. "Level
    // {1}: {0}" with the label "5" and the text "Mine" gives "Level 5: Mine". A null label still
    // uses up its number.
    for (int number = 0; const Label* label : m_AdditionalNameLabels) {
        prefix.replace(QString("{%1}").arg(++number), label ? label->Text() : QString());
    }
    return prefix.replace("{0}", text);
}

void Ormlyn_BaseElement::OnStart() {
    if (!GetUIGroupContainer() && m_Type != EUIElement::ELabel && Manager::instance) {
        READER_LOG.Error(
            QString(
                "Could not find an Accessibility UI Container in any parent object of %1! This UI element "
                "will be unaccessible. Full Path: %2")
                .arg(Object()->Name(), Object()->Path()));
    }
    // Its layout, and often its parent, are settled only now.
    OnEnable();
}

void Ormlyn_BaseElement::OnEnable() {
    if (AccessibleUIGroupRoot* container = GetUIGroupContainer()) {
        container->CheckForRegister(this);
    }
}

void Ormlyn_BaseElement::OnDestroy() {
    if (AccessibleUIGroupRoot* container = GetUIGroupContainer()) {
        container->UnRegister(this);
    }
}
