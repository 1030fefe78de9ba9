/*
 * Compares what the game reports with what a tutorial's author wrote down. Events are compared by
 * name and then argument by argument, while value conditions fetch the current value from Pellarin
 * and compare it as text or as a whole number. Types count as much as contents: the text "5" does
 * not match the number 5.
 */
#include "tutorials/timeline/GamePlayEvents.h"

#include "tutorials/Pellarin.h"
#include "tutorials/TutorialLog.h"

bool GamePlayEventParameter::DoesParameterMatch(const QVariant& argument) const {
    if (AnyValue) {
        return true;
    }
    return ParameterType == EParameterType::String
               ? argument.typeId() == QMetaType::QString && argument.toString() == StringValue
               : argument.typeId() == QMetaType::Int && argument.toInt() == IntValue;
}

// Parameters are compared by position, and further arguments are ignored: two parameters against
// three arguments test the first two. The size check must come before std::equal, which takes its
// length from the parameters alone and would read past a shorter argument list.
bool GamePlayEventInstance::DoesEventMatch(const QString& eventName, const QVariantList& arguments) const {
    return IsValid() && EventName == eventName && arguments.size() >= Parameters.size() &&
           std::equal(Parameters.begin(), Parameters.end(), arguments.begin(),
                      std::mem_fn(&GamePlayEventParameter::DoesParameterMatch));
}

bool GamePlayValueInstance::IsConditionMet() const {
    return IsMetBy(Pellarin::GetGamePlayValue(GamePlayValueName));
}

bool GamePlayValueInstance::IsMetBy(const QVariant& value) const {
    if (!value.isValid()) {
        return false;
    }
    if (CompareValue.ParameterType == GamePlayEventParameter::EParameterType::String) {
        const bool isEqual = value.toString() == CompareValue.StringValue;
        return value.typeId() == QMetaType::QString && isEqual == (CompareMethod == ECompareMethod::Equal);
    }
    const std::optional<int> number = GetValueAsInt(value);
    // A value that is no number meets no condition, NotEqual included.
    if (!number) {
        return false;
    }
    switch (CompareMethod) {
        case ECompareMethod::Equal: return *number == CompareValue.IntValue;
        case ECompareMethod::NotEqual: return *number != CompareValue.IntValue;
        case ECompareMethod::LessThan: return *number < CompareValue.IntValue;
        case ECompareMethod::GreaterThan: return *number > CompareValue.IntValue;
    }
    return false;
}

std::optional<int> GamePlayValueInstance::GetValueAsInt(const QVariant& value) {
    if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::UInt) {
        return static_cast<int>(value.toLongLong());
    }
    TIMELINE_LOG.Warning(QString("Cannot cast gameplay value type to int, because the type %1 is not "
                                 "supported by the Pellarin plugin.")
                             .arg(value.typeName()));
    return std::nullopt;
}

// An empty list counts as met, so a trigger with only an event passes this test.
bool TriggerConditions::AreValueConditionsMet() const {
    return std::ranges::all_of(GamePlayConditions, &GamePlayValueInstance::IsConditionMet);
}
