#pragma once

#include <QString>

/// Measures every rendered sound against the targets of its group, which the sound guide's table gives, and
/// prints each miss with the name of the file. Answers whether all met theirs.
bool CheckSounds(const QString& guide, const QString& sources, const QString& rendered);

/// Prints the measures of each file, as the guide speaks of them.
void PrintMeasures(const QStringList& files);
