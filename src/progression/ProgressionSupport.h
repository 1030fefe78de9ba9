#pragma once

#include <QString>
#include <functional>

#include "platform/text/NumberFormat.h"

class Ormlyn_BaseElement;
class QObject;
class TweenAlpha;

/// Small things that all of missions, research, cargo and the profile say or show in the same way.
namespace progression {

/// A whole number with thousands separators.
template <class Number>
QString Grouped(Number value) {
    return NumberFormat::Format(value, "N0");
}

/// The text of a key with its "XX" filled in.
QString TextWith(const QString& key, const QString& value);
/// The text of a key in the form that follows the count, with the count in place of its "XX".
QString CountedText(const QString& key, qint64 count);
/// The text of a key in capitals.
QString UpperText(const QString& key);
/// "Level 12".
QString LevelText(int level);

bool IsScreenReaderOn();
/// Speaks the text in place of whatever element is being read. Silent without the screen reader.
void Announce(const QString& text);
/// The screen reader's element of a control or label of the kit.
Ormlyn_BaseElement& ReaderOf(const QObject* control);

void Fade(TweenAlpha& tween, float from, float to);

/// Opens the shared dialog with a header, a text and an OK button.
void ShowNotice(const QString& headerKey, const QString& textKey, std::function<void()> onOk = {});
void ShowConnectionError(std::function<void()> onOk = {});

}  // namespace progression
