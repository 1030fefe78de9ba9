#pragma once

#include "platform/text/Log.h"

inline const Log INTERFACE_LOG("Interface");
