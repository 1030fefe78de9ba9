/*
 * Plugs this component into the statics of Localization: the constructor installs a load function
 * that reads the listed tables, OnCreate loads the fonts, and OnDestroy takes both out again.
 * Through that function the tables can be read before OnCreate has run.
 */
#include "ui/text/LocalizationLoader.h"

#include "platform/text/Content.h"
#include "platform/text/FontLocalizer.h"
#include "platform/text/Localization.h"
#include "platform/text/Log.h"

namespace {
const Log LOG("Localization");
}

LocalizationLoader::LocalizationLoader() {
    // The QPointer turns null with the loader's destruction, so a copy of the function that
    // outlives it returns false instead of reaching a dead object.
    Localization::loadFunction = [loader = QPointer(this)] {
        return loader && loader->LoadLocalizationFiles();
    };
}

void LocalizationLoader::OnCreate() {
    if (!m_FontSetupFile.isEmpty()) {
        Localization::m_GameFontLocalizer =
            std::make_shared<FontLocalizer>(Content::Load<FontLocalizer>(m_FontSetupFile));
        // Raised once the font localizer is in place, so that listeners choose their fonts with
        // it.
        Localization::onLocalizeListeners.Raise();
    }
}

void LocalizationLoader::OnDestroy() {
    Localization::loadFunction = {};
    Localization::m_GameFontLocalizer.reset();
}

bool LocalizationLoader::LoadLocalizationFiles() const {
    if (m_LocalizationFiles.isEmpty()) {
        LOG.Warning(
            "WARNING: No localization files specified. If this is intential and LocalizationLoader is not "
            "needed, you can remove it from the scene.");
        return false;
    }
    bool merge = false;
    for (const QString& pattern : m_LocalizationFiles) {
        if (pattern.isEmpty()) {
            LOG.Warning(
                "ERROR: Localization file not specified. Please check that there are no null entries in the "
                "file list. This might be a non-crucial error, skipping this entry.");
            continue;
        }
        for (const QString& file : Content::List("texts", pattern)) {
            // The exchange passes false for the first file and true for later ones. The flag runs
            // across all patterns, so a second pattern does not start a new base.
            if (!Localization::LoadTable(Content::ReadText(file), std::exchange(merge, true))) {
                Content::ReportFault(file, "the first row must name at least one language");
            }
        }
    }
    // True says that the list was worked through; a table that failed to load is only reported.
    return true;
}
