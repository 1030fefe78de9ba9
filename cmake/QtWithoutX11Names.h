#pragma once

// Qt declares the X11 type Display in the global namespace, where the game has a class of that name.
#define Display X11Display
#include <QGuiApplication>
#undef Display
