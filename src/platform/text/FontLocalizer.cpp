/*
 * Looks up the replacement in two steps, first the setup of the base font, then its override for
 * the current language; the first match counts in both.
 */
#include "platform/text/FontLocalizer.h"

#include "platform/text/Localization.h"

QString FontLocalizer::GetLocalizedFont(const QString& baseFont) const {
    const auto setup = std::ranges::find(m_FontSetups, baseFont, &LocalizedFontSetup::m_BaseFont);
    if (setup == m_FontSetups.end()) {
        return baseFont;
    }
    const auto replacement = std::ranges::find_if(setup->m_Overrides, [](const OverrideFont& candidate) {
        // The member's name must equal the language's name in the text tables, letter case
        // included.
        return EnumName(candidate.Language) == Localization::language();
    });
    return replacement != setup->m_Overrides.end() ? replacement->m_ReplacementFont : baseFont;
}
