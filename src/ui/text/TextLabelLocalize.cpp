#include "ui/text/TextLabelLocalize.h"

#include "platform/text/Localization.h"
#include "platform/widgets/Label.h"

void TextLabelLocalize::OnCreate() {
    Localization::onLocalizeListeners.Subscribe(this, &TextLabelLocalize::OnLocalizeEvent);
}

void TextLabelLocalize::OnLocalizeEvent() {
    auto* label = GetComponent<Label>();
    if (!label) {
        return;
    }
    // The label remembers the key, and from then on follows the language by itself.
    if (LocalizeText && Localization::Has(label->Text())) {
        label->SetKey(label->Text());
    }
    if (LocalizeFont) {
        m_OriginalFont = m_OriginalFont.value_or(label->FontFamily());
        label->SetFontFamily(Localization::LocalizeFont(*m_OriginalFont));
    }
}
