#pragma once

#include <QString>

/// The names that players show each other: what they may be made of, and when two look alike.
namespace PlayerNames {

/// The name in its normal form, or an empty text when it holds anything but visible letters, digits,
/// marks, spaces and punctuation, or mixes scripts in a way that imitates another name.
QString Normalised(const QString& name);
/// What the name looks like: two names with the same skeleton are taken for one another.
QString Skeleton(const QString& name);

}  // namespace PlayerNames
