#pragma once

#include "online/OnlineServices.h"
#include "platform/services/BackendClient.h"
#include "platform/text/Localization.h"

// What the source files of OnlineServices have in common. Nothing outside src/online includes this.

using ResultCode = OnlineServices_ErrorCodes;

inline BackendClient& Backend() {
    return BackendClient::Get();
}

/// Calls a callback that may be empty.
template <class Callback, class... Args>
void Answer(const Callback& callback, Args&&... args) {
    if (callback) {
        callback(std::forward<Args>(args)...);
    }
}

inline QString NoConnectionText() {
    return Localization::Get("@G_Error_CouldNotConnectLong");
}

/// The request fields that ask for the data under one key.
inline Json KeyFields(const QString& key) {
    return {{"keys", ToJson(QStringList{key})}};
}

inline void RunServerFunction(const QString& name, const Json& parameters,
                              BackendClient::ResultHandler<FunctionResult> onResult,
                              const BackendClient::ErrorHandler& onError) {
    Backend().Call<FunctionResult>("function", {{"function", ToJson(name)}, {"parameters", parameters}},
                                   OnlineServices::Instance, std::move(onResult), onError);
}

/// None unless the text is a JSON object whose members all fit the record.
template <class Record>
std::optional<Record> ReadRecord(const QString& text) {
    Record record;
    const std::optional<Json> json = ParseJson(text);
    return json && FromJson(*json, record) ? std::optional(record) : std::nullopt;
}
