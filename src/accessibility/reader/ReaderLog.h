/*
 * One log, tagged "Accessibility", shared by the sources that include it.
 */
#pragma once

#include "platform/text/Log.h"

inline const Log READER_LOG("Accessibility");
