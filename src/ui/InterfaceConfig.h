#pragma once

#include "platform/text/Config.h"

/// The section "interface" of the configuration.
struct InterfaceConfig {
    static InterfaceConfig Get() { return Config::Get<InterfaceConfig>("interface"); }

    /// Where the change log is; empty for none.
    QString versionURL;
    /// Builds the cheat window and the inspection overlays, and lets F12 open the window.
    bool developerTools = false;

    JSON_FIELDS(versionURL, developerTools)
};
