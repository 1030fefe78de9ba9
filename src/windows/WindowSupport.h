#pragma once

#include "platform/text/Config.h"
#include "platform/text/NumberFormat.h"

class GameWindow;

/// The section "links" of the configuration. A link whose address is empty is not offered.
struct WebLinks {
    QString chat;
    QString feedbackMail;
    QString privacyPolicy;
    QString changeLogPage;
    QString storeAndroid;
    QString storeIos;
    QString storeWeb;

    static WebLinks Get() { return Config::Get<WebLinks>("links"); }

    JSON_FIELDS(chat, feedbackMail, privacyPolicy, changeLogPage, storeAndroid, storeIos, storeWeb)
};

/// Small things that several windows do alike.
namespace WindowSupport {

/// Both tutorial systems.
void PauseTutorials(bool pause);
/// False from the moment it starts to slide out. Answers and delayed calls may come later than that.
bool IsOpen(const GameWindow& window);
void CloseIfOpen(GameWindow& window);
/// A dialog with only an OK button.
void ShowMessage(const QString& headerKey, const QString& text);
void ShowCouldNotConnect();

QString Grouped(std::integral auto number) {
    return NumberFormat::Format(number, "N0");
}

}  // namespace WindowSupport
