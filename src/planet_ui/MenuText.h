#pragma once

#include <QColor>
#include <QString>
#include <initializer_list>
#include <utility>

#include "foundation/types/BuildingTypes.h"
#include "platform/text/Localization.h"
#include "platform/text/NumberFormat.h"

class Ormlyn_BaseElement;

/// The tints of the planet screen's labels.
namespace Tint {

inline const QColor Normal(Qt::white);
inline const QColor Better(Qt::green);
inline const QColor Partial(255, 235, 4);
inline const QColor Worse(Qt::red);

/// Better above `normal`, worse below it.
QColor Against(float value, float normal);

}  // namespace Tint

/// How the planet screen words its figures. With the screen reader on, signs and short forms become words, on
/// the screen as well as in speech.
namespace MenuText {

bool IsSpoken();

/// Replaces placeholders in one pass, so that a value is never taken for a later placeholder.
QString Fill(const QString& text, std::initializer_list<std::pair<QString, QString>> values);
QString Colored(const QString& text, const QColor& tint);
/// In the colour of products, or in red for none.
QString ProductName(EResourceType product);

/// 0 when there is nothing to share.
float Share(float part, float whole);
/// A share as "42%".
QString Percent(float share, const QString& pattern = "0");
/// An amount of one production tick, as it adds up in a minute.
float PerMinute(float perTick);

/// "30 / min", or "30 per minute".
QString Rate(const QString& amount);
/// "30/min", or "30 per minute".
QString TightRate(const QString& amount);
/// "3/4" with the given separator, or "3 of 4".
QString OutOf(const QString& count, const QString& total, const QString& separator = "/");
/// With "$" in front for the screen reader, which has no icon to go by.
QString Money(const QString& amount);
/// What the player lacks to pay the price, and how to come by it; empty when the colony can pay it.
QString Shortfall(quint64 price);
/// "2 minutes 5 seconds remaining".
QString SpokenRemaining(float seconds);

/// The screen reader's element of a widget, or of the object that a component sits on.
Ormlyn_BaseElement& ReaderOf(const QObject* control);
/// Gives the control a text of its own for the screen reader.
void Speak(const QObject* control, const QString& text);

}  // namespace MenuText
