#pragma once

#include <QMap>
#include <QVariant>
#include <functional>
#include <stdexcept>

class DrivenGame;

/// Thrown by a command whose step cannot be done; it fails the script at that line.
class StepFailure : public std::runtime_error {
public:
    explicit StepFailure(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

/// The functions that a script can call. A file adds its own by defining a constant of this class.
class DriverCommands {
public:
    using Command = std::function<QVariant(DrivenGame& game, const QVariantList& arguments)>;
    using Action = std::function<void(DrivenGame& game, const QVariantList& arguments)>;

    DriverCommands(std::initializer_list<std::pair<QString, Command>> commands) {
        for (const auto& [name, command] : commands) {
            Table()[name] = command;
        }
    }

    /// For a command that answers nothing.
    static Command Do(Action action) {
        return [action = std::move(action)](DrivenGame& game, const QVariantList& arguments) {
            action(game, arguments);
            return QVariant();
        };
    }

    static QStringList Names() { return Table().keys(); }
    static Command Find(const QString& name) { return Table().value(name); }

private:
    static QMap<QString, Command>& Table() {
        static QMap<QString, Command> table;
        return table;
    }
};
