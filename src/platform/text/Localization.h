#pragma once

#include <QStringList>
#include <functional>
#include <memory>

#include "platform/scene/Event.h"

class FontLocalizer;

/// The text dictionary: every text that the game shows or speaks, by key, in the current language.
class Localization {
public:
    /// The text of a key; the first language's when the current one has none; the key itself when it is
    /// unknown, which for a key beginning with "@" is also an error in the log. Ask Has first where a key
    /// may rightly be absent.
    static QString Get(const QString& key);
    static bool Has(const QString& key);
    /// The text of a key in the form that follows the count (see PluralForms.h). A language gives only the
    /// forms that its plain text does not already suit, so a form that it lacks is its plain text, never
    /// another language's form.
    static QString Plural(const QString& key, qint64 count);

    static QString language();
    /// Selects a known language, stores the choice and raises the change notification.
    static void SetLanguage(const QString& name);
    static QStringList KnownLanguages();
    /// Upper case by the rules of the current language.
    static QString ToUpper(const QString& text);

    /// The font family that shows an authored one in the current language.
    static QString LocalizeFont(const QString& font);
    static inline std::shared_ptr<const FontLocalizer> m_GameFontLocalizer;

    /// Loads one comma-separated table. The first table replaces the dictionary; later ones merge into it.
    static bool LoadTable(const QString& text, bool merge);
    /// Fills the dictionary on first use and answers whether it did. Without a handler, or if it fails, all
    /// tables of content/texts/ are loaded.
    static inline std::function<bool()> loadFunction;
    /// Forgets all texts, so that the next use loads them again.
    static void Unload();

    static inline Event<> onLocalizeListeners;
};
