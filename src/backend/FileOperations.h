#pragma once

#include "backend/BackendCall.h"

/// A player's files. They are rows of the database, so a name is never a path. An upload is begun,
/// sent to its address and finished; only finishing replaces the stored file.
namespace FileOperations {

BackendJson List(BackendCall& call);
BackendJson BeginUpload(BackendCall& call);
BackendJson FinishUpload(BackendCall& call);
BackendJson AbortUpload(BackendCall& call);
BackendJson Delete(BackendCall& call);

/// An address works only for the account that it was given to.
QByteArray Download(BackendStore& store, qint64 account, const QString& address);
void Upload(BackendStore& store, qint64 account, const QString& address, const QByteArray& content);

}  // namespace FileOperations
