#pragma once

#include "platform/text/Json.h"

/// Which font family stands in for another in a language whose letters that one lacks.
class FontLocalizer {
    Q_GADGET

public:
    /// A member matches the language of its name.
    enum class Languages {
        English,
        German,
        Spanish,
        Japanese,
        French,
        Italian,
        Korean,
        Portuguese,
        Vietnamese,
        Turkish,
        Russian,
        Polish,
        Indonesian,
        Thai,
        Chinese,
        Indian
    };
    Q_ENUM(Languages)

    struct OverrideFont {
        Languages Language = Languages::English;
        QString m_ReplacementFont;

        JSON_FIELDS(Language, m_ReplacementFont)
    };

    struct LocalizedFontSetup {
        QString m_BaseFont;
        std::vector<OverrideFont> m_Overrides;

        JSON_FIELDS(m_BaseFont, m_Overrides)
    };

    /// The replacement for the current language, or the font itself.
    QString GetLocalizedFont(const QString& baseFont) const;

    std::vector<LocalizedFontSetup> m_FontSetups;

    JSON_FIELDS(m_FontSetups)
};
