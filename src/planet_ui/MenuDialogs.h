#pragma once

#include <QString>
#include <functional>

/// The few forms in which the planet screen uses the shared dialog.
namespace MenuDialogs {

void Inform(const QString& header, const QString& text);
/// Always offers both answers.
void Ask(const QString& header, const QString& text, std::function<void()> onYes,
         std::function<void()> onNo = {});
void ReportNoConnection();

}  // namespace MenuDialogs
