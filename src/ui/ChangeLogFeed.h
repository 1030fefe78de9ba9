#pragma once

#include <optional>

#include "platform/net/HttpClient.h"
#include "platform/scene/Component.h"
#include "ui/ScreenSystem.h"

/// Downloads the change log from the address "interface.versionURL" of the configuration. Nothing waits for
/// it.
class ChangeLogFeed : public Component {
    Q_OBJECT

public:
    using Entries = QList<ScreenSystem::SChangeLogEntry>;

    void Fetch();
    /// Empty while the download runs. After a failure it explains that, and tries again.
    Entries Get();

    /// Entries are separated by "|"; the first line of each is its build name.
    static Entries Parse(const QString& text);

private:
    Entries ReportFailure(const HttpResponse& response);

    std::optional<HttpResponse> m_Response;
};
