/*
 * Turns a text or a language key into what the skin draws. Both setters end in Show, which stores
 * the text and then announces it, or holds the signal back beneath a curtain. Each change of text,
 * looks or colour ends in looksChanged, on which the skin reads the styled text and drawn colour
 * anew.
 */
#include "platform/widgets/Label.h"

#include "platform/text/Localization.h"
#include "platform/text/Markup.h"
#include "platform/widgets/Curtain.h"

Label::Label(QQuickItem* parent) : Widget(parent) {
    for (const auto signal : {&Label::textChanged, &Label::upperCaseChanged, &Label::plainChanged,
                              &Label::inkChanged, &Label::tonesChanged}) {
        connect(this, signal, this, &Label::looksChanged);
    }
    connect(this, &Widget::colorChanged, this, &Label::looksChanged);
}

void Label::SetText(const QString& text) {
    // A language listener from an earlier key stays subscribed; with the key empty, its SetKey
    // call returns early and leaves this text alone.
    m_Key.clear();
    Show(text);
}

void Label::SetKey(const QString& key) {
    // A kit control binds both key and text, and leaves one of them empty.
    if (key.isEmpty() && m_Key.isEmpty()) {
        return;
    }
    m_Key = key;
    Show(Localization::Get(key));
    if (!std::exchange(m_FollowsLanguage, true)) {
        Localization::onLocalizeListeners.Subscribe(this, [this] { SetKey(m_Key); });
    }
}

QString Label::VisibleText() const {
    return Plain() ? m_Text : Markup::Strip(m_Text);
}

QString Label::StyledText() const {
    // Upper-casing turns "[b]Go[/b]" into "[B]GO[/B]", so the bold codes are put back.
    const QString text =
        UpperCase() ? Localization::ToUpper(m_Text).replace("[B]", "[b]").replace("[/B]", "[/b]") : m_Text;
    if (Plain()) {
        return text.toHtmlEscaped();
    }
    return Markup::ToStyledText(text, [this](QColor tint) { return Tone(tint); });
}

void Label::Show(const QString& text) {
    if (std::exchange(m_Text, text) == text) {
        return;
    }
    // Beneath a curtain nobody reads it: it is laid out once when the curtain lifts, not at every change.
    if (Curtain::Covers(this)) {
        // The new text is already stored, so several changes beneath the curtain give one signal
        // for the last.
        if (!std::exchange(m_IsHeldBack, true)) {
            Curtain::AfterLifted(this, [this] {
                m_IsHeldBack = false;
                Q_EMIT textChanged();
            });
        }
        return;
    }
    Q_EMIT textChanged();
}

QColor Label::Tone(QColor tint) const {
    // Opacity plays no part in the choice: half-transparent white gives half-transparent ink.
    QColor tone =
        tint.rgb() == QColor(Qt::white).rgb() ? Ink() : Tones().value(tint.name(), tint).value<QColor>();
    tone.setAlphaF(tint.alphaF());
    return tone;
}
