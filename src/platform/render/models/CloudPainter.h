#pragma once

#include <QByteArray>

constexpr int CLOUD_SIZE = 512;

/// A square of billowing cloud that repeats without a seam, as RGBA bytes: red is its height, green how
/// much light it catches, and blue a smooth noise.
QByteArray PaintClouds();
