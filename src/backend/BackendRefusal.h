#pragma once

#include <stdexcept>

#include "backend/BackendProtocol.h"

/// Thrown inside the service to end a request. The request's transaction is rolled back and the
/// caller gets the error.
class BackendRefusal : public std::runtime_error {
public:
    BackendRefusal(EBackendError error, const QString& message)
        : std::runtime_error(message.toStdString()), m_Error(error) {}

    EBackendError Error() const { return m_Error; }

private:
    EBackendError m_Error;
};
