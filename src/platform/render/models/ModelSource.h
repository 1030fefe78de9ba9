#pragma once

#include <QHash>
#include <QStringList>
#include <QVector3D>
#include <QVector4D>
#include <vector>

/// A word of a model line with the numbers and names that follow it: `at 1 0 2`, `top snow`.
struct ModelClause {
    QString word;
    std::vector<float> numbers;
    QStringList names;

    float Number(size_t index, float fallback = 0) const {
        return index < numbers.size() ? numbers[index] : fallback;
    }
    QVector3D Point(size_t first = 0) const { return {Number(first), Number(first + 1), Number(first + 2)}; }
};

/// One line of a model: a shape, the use of another model, or a group of further lines.
struct ModelPart {
    ModelClause head;
    std::vector<ModelClause> options;
    std::vector<ModelPart> children;
    /// "file:line", for error messages.
    QString origin;

    const ModelClause* Option(QStringView word) const;
    /// The first number of an option.
    float Value(QStringView word, float fallback) const;
};

/// An entry of a palette.
struct ModelColor {
    QVector4D rgba{1, 1, 1, 1};
    bool glows = false;
    bool ripples = false;
};

/// The parsed text of all `.model` files. docs/models.md describes the format.
class ModelSource {
public:
    using Variables = QHash<QString, QString>;
    using Palette = QHash<QString, ModelColor>;

    /// A named model: its lines, and the values that its name gives to the variables in them.
    struct Entry {
        size_t definition = 0;
        Variables variables;
    };

    void Parse(const QString& fileName, const QString& text);

    const Entry* Find(const QString& name) const;
    const ModelPart& Definition(const Entry& entry) const { return m_Definitions[entry.definition]; }
    const Palette* FindPalette(const QString& name) const;
    /// In the order in which they were written.
    const QStringList& Names() const { return m_Names; }
    const QStringList& Errors() const { return m_Errors; }

    /// Replaces each `{variable}` by its value.
    static QString Substitute(QString text, const Variables& variables);

private:
    class Parser;

    std::vector<ModelPart> m_Definitions;
    QHash<QString, Entry> m_Entries;
    QHash<QString, Palette> m_Palettes;
    QStringList m_Names;
    QStringList m_Errors;
};
