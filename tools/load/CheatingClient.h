#pragma once

#include <QString>

/// One account that claims, every simulated minute, every reward that the game could ever send: a new event
/// of each source for each kind, the highest level and the next, both adverts, the trade port's free reward
/// and the stamp. It runs the service in this process on a clock of its own, so that hours pass in seconds,
/// and reports what it was paid against the most that honest play earns by the economy's own tables.
namespace CheatingClient {

/// Answers the report, or an error that begins with "error:".
QString Run(const QString& economyFile, int hours);

}  // namespace CheatingClient
