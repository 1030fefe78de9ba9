#pragma once

#include <QString>

/// Qt keeps the scenes that it has compiled in the game's cache folder and trusts what it finds there, so
/// that a compiled scene damaged on disk crashed the next start. The sums of those files, as Qt left them,
/// are kept beside them; before any scene is read, every file whose sum is missing or differs is removed, and
/// Qt compiles that scene anew.
namespace CompiledScenes {

/// Qt's folder of compiled scenes, inside the game's cache folder.
QString Folder();

/// Removes every file in `folder` that the kept sums do not vouch for. Unreadable sums vouch for nothing.
void DropUnvouched(const QString& folder);

/// Keeps the sums of the files in `folder` as they are now.
void Vouch(const QString& folder);

}  // namespace CompiledScenes
