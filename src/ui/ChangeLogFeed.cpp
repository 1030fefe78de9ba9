/*
 * Downloads the change log and cuts it into entries for display. Fetch empties m_Response and the
 * finished request fills it, so an empty m_Response means that the download is still running. Get
 * reads that state on each call: it returns nothing yet, the parsed entries, or an explanation
 * together with a new attempt.
 */
#include "ui/ChangeLogFeed.h"

#include "platform/text/Config.h"
#include "ui/InterfaceLog.h"

namespace {

struct InterfaceConfig {
    /// Empty for no change log.
    QString versionURL;

    JSON_FIELDS(versionURL)
};

QString Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void ChangeLogFeed::Fetch() {
    m_Response.reset();
    const QString address = Config::Get<InterfaceConfig>("interface").versionURL;
    if (address.isEmpty()) {
        // An empty response lets Get show its explanation instead of seeming to wait for a
        // download.
        m_Response.emplace();
        return;
    }
    HttpClient::Get(QUrl(address), this, [this](const HttpResponse& response) { m_Response = response; });
}

ChangeLogFeed::Entries ChangeLogFeed::Get() {
    if (!m_Response) {
        return {};
    }
    // The body of a failed request is the server's error page, not a change log.
    if (m_Response->Ok() && !m_Response->body.isEmpty()) {
        return Parse(QString::fromUtf8(m_Response->body));
    }
    // The explanation has to be built first, because Fetch clears the response it is made from.
    const Entries explanation = ReportFailure(*m_Response);
    Fetch();
    return explanation;
}

// "1.2\nFixes|1.3\nMaps" gives two entries, 1.2 with Fixes and 1.3 with Maps. A piece without a
// line break is left out, so empty text gives no entries.
ChangeLogFeed::Entries ChangeLogFeed::Parse(const QString& text) {
    Entries entries;
    for (const QString& piece : text.split('|')) {
        if (const qsizetype lineEnd = piece.indexOf('\n'); lineEnd >= 0) {
            entries.append({piece.left(lineEnd), piece.mid(lineEnd).trimmed()});
        }
    }
    return entries;
}

ChangeLogFeed::Entries ChangeLogFeed::ReportFailure(const HttpResponse& response) {
    INTERFACE_LOG.Info(
        QString("HTTP Error %1 Network Error %2 Error Message: '%3' downloadHandler==Null? False")
            .arg(Flag(response.status >= 400), Flag(response.status == 0), response.error));
    Entries entries = {
        {"Currently Unavailable",
         "Sorry, could not reach server to download changelog. This is a temporary issue, please try "
         "again later.\n\nIf this issue persists, please contact support."}};
    // A successful answer with an empty body also ends up here, but has no server error to show.
    if (!response.Ok()) {
        entries.append({"Server Error Message", response.error});
    }
    return entries;
}
