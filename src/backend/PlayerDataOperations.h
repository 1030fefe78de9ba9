#pragma once

#include "backend/BackendCall.h"

/// Texts stored by key: the player's own, the read-only ones that server functions keep for the
/// player, and those of the title.
namespace PlayerDataOperations {

BackendJson Read(BackendCall& call);
BackendJson ReadProtected(BackendCall& call);
BackendJson Write(BackendCall& call);
BackendJson ReadTitleData(BackendCall& call);

std::optional<QString> ProtectedValue(BackendCall& call, const QString& key);
void SetProtectedValue(BackendCall& call, const QString& key, const QString& value);

}  // namespace PlayerDataOperations
