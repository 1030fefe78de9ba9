#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <optional>

#include "platform/text/Json.h"

// The words in which the game and the timeline tutorials talk to each other: events with parameters, and
// conditions on named gameplay values.

/// A parameter that a trigger expects, or that a step sends along with an event.
struct GamePlayEventParameter {
    Q_GADGET

public:
    enum class EParameterType { Int, String };
    Q_ENUM(EParameterType)

    bool DoesParameterMatch(const QVariant& argument) const;

    EParameterType ParameterType = EParameterType::Int;
    int IntValue = 0;
    QString StringValue;
    /// Matches every argument, an absent one too.
    bool AnyValue = false;

    JSON_FIELDS(ParameterType, IntValue, StringValue, AnyValue)
};

/// An event that is expected from the game or sent to it.
struct GamePlayEventInstance {
    bool IsValid() const { return !EventName.isEmpty(); }
    bool DoesEventMatch(const QString& eventName, const QVariantList& arguments) const;

    QString EventName;
    QList<GamePlayEventParameter> Parameters;

    JSON_FIELDS(EventName, Parameters)
};

/// A test of one of `GameManager::GetGamePlayValue`'s values.
struct GamePlayValueInstance {
    Q_GADGET

public:
    enum class ECompareMethod { Equal, NotEqual, LessThan, GreaterThan };
    Q_ENUM(ECompareMethod)

    bool IsConditionMet() const;
    /// Texts have no order: every method but Equal asks whether they differ.
    bool IsMetBy(const QVariant& value) const;
    static std::optional<int> GetValueAsInt(const QVariant& value);

    QString GamePlayValueName;
    ECompareMethod CompareMethod = ECompareMethod::Equal;
    GamePlayEventParameter CompareValue;

    JSON_FIELDS(GamePlayValueName, CompareMethod, CompareValue)
};

/// What starts, ends or resets a tutorial, or completes a step.
struct TriggerConditions {
    bool IsValid() const { return TriggerEvent.IsValid() || !GamePlayConditions.isEmpty(); }
    bool AreValueConditionsMet() const;

    GamePlayEventInstance TriggerEvent;
    QList<GamePlayValueInstance> GamePlayConditions;

    JSON_FIELDS(TriggerEvent, GamePlayConditions)
};
