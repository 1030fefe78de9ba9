#pragma once

#include <QString>
#include <functional>

class LandscapeTile;

/// The few forms in which the planet screen uses the shared dialog.
namespace MenuDialogs {

void Inform(const QString& header, const QString& text);
/// Always offers both answers.
void Ask(const QString& header, const QString& text, std::function<void()> onYes,
         std::function<void()> onNo = {});
void ReportNoConnection();
/// The error sound, and with the screen reader on the reason, for a purchase with too few energy cells; the
/// page shows it by flashing the price.
void ReportTooFewCells();
/// Asks whether to tear down the building on the region, and with the screen reader on says that it is gone.
void AskToDestroy(LandscapeTile* region);

}  // namespace MenuDialogs
