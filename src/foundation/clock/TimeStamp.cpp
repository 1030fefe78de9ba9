/*
 * Writes a moment as UTC text, month first and with AM or PM, and reads such text back; a fraction
 * of a second is lost on the way.
 */
#include "foundation/clock/TimeStamp.h"

#include <QRegularExpression>

namespace time_stamp {

QString Format(const QDateTime& moment) {
    const QDateTime utc = moment.toUTC();
    const QDate date = utc.date();
    const QTime time = utc.time();
    const int hour = time.hour();
    return QString::asprintf("%d/%d/%d %d:%02d:%02d %s", date.month(), date.day(), date.year(),
                             hour > 12 ? hour - 12 : hour, time.minute(), time.second(),
                             hour < 12 ? "AM" : "PM");
}

std::optional<QDateTime> Parse(const QString& text) {
    static const QRegularExpression FORM(
        R"(^\s*(\d\d?)/(\d\d?)/(\d{1,4})\s+(\d\d?):(\d\d?):(\d\d?)\s*(AM|PM)?\s*$)");
    const QRegularExpressionMatch match = FORM.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const auto number = [&](int group) { return match.capturedView(group).toInt(); };
    int hour = number(4);
    // Midnight may come as 12 AM or as the 0 AM that Format writes. An hour without AM or PM is
    // taken from a 24-hour clock.
    if (match.captured(7) == "AM" && hour == 12) {
        hour = 0;
    } else if (match.captured(7) == "PM" && hour < 12) {
        hour += 12;
    }
    const QDate date(number(3), number(1), number(2));
    const QTime time(hour, number(5), number(6));
    // The pattern alone would let 2/30 or 25:00 through.
    if (!date.isValid() || !time.isValid()) {
        return std::nullopt;
    }
    return QDateTime(date, time, Qt::UTC);
}

}  // namespace time_stamp
