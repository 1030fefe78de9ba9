/*
 * Parses the text format of models, palettes and value sets into the tables that the lookups at
 * the end read. A file goes through its own Parser line by line; the parser's state, an open model
 * or a current palette, decides what a line means. Shape lines are split into a head and options
 * and checked against the grammar tables, and a line that does not fit is reported and left out. A
 * model name with variables is registered once for each combination of their values, all sharing
 * one definition.
 */
#include "platform/render/models/ModelSource.h"

#include <QColor>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace {
constexpr int MANY = 1000;

/// How many numbers and names a word takes.
struct Grammar {
    int fewestNumbers = 0;
    int mostNumbers = 0;
    int fewestNames = 0;
    int mostNames = 0;
};

// The minimum counts follow from the shapes: a prism needs a height and three points of two
// numbers, which makes 7, and a pipe a radius and two points of three.
const QHash<QString, Grammar> HEADS = {
    {"model", {0, 0, 1, 1}},    {"use", {0, 0, 1, 1}},      {"group", {}},
    {"box", {3, 3, 1, 1}},      {"cylinder", {2, 2, 1, 1}}, {"cone", {2, 2, 1, 1}},
    {"dome", {2, 2, 1, 1}},     {"sphere", {1, 1, 1, 1}},   {"rock", {2, 2, 1, 1}},
    {"lathe", {4, MANY, 1, 1}}, {"pipe", {7, MANY, 1, 1}},  {"torus", {2, 3, 1, 1}},
    {"prism", {7, MANY, 1, 1}}, {"disc", {1, 2, 1, 1}},     {"quad", {2, 2, 1, 1}},
    {"leaf", {3, 3, 1, 1}},     {"ground", {2, 4, 1, 1}},
};

// In a shape line these words begin a new option wherever they stand, so none of them can serve as
// a name there.
const QHash<QString, Grammar> OPTIONS = {
    {"at", {3, 3}},
    {"turn", {1, 3}},
    {"scale", {1, 3}},
    {"row", {4, 4}},
    {"ring", {1, 2}},
    {"mirror", {0, 0, 1, 1}},
    {"scatter", {3, 3}},
    {"seed", {1, 1}},
    {"sides", {1, 1}},
    {"bevel", {1, 1}},
    {"taper", {1, 2}},
    {"rough", {1, 1}},
    {"smooth", {}},
    {"speckle", {1, 1}},
    {"alpha", {1, 2}},
    {"top", {0, 0, 1, 1}},
    {"to", {0, 0, 1, 1}},
    {"above", {1, 1, 1, 1}},
    {"below", {1, 1, 1, 1}},
    {"stripe", {0, 0, 1, 1}},
    {"if", {0, 0, 2, MANY}},
    {"with", {0, 0, 1, MANY}},
    {"palette", {0, 0, 1, 1}},
    {"light", {0, 0, 1, 1}},
    {"facing", {}},
    {"open", {}},
};

bool Fits(const ModelClause& clause, const Grammar& grammar) {
    const int numbers = int(clause.numbers.size());
    return numbers >= grammar.fewestNumbers && numbers <= grammar.mostNumbers &&
           clause.names.size() >= grammar.fewestNames && clause.names.size() <= grammar.mostNames;
}
}  // namespace

// If an option is given twice, the first one counts. The pointer leads into this part and lasts
// only as long as its options stay unchanged.
const ModelClause* ModelPart::Option(QStringView word) const {
    const auto found = std::ranges::find_if(options, [&](const auto& option) { return option.word == word; });
    return found == options.end() ? nullptr : &*found;
}

float ModelPart::Value(QStringView word, float fallback) const {
    const ModelClause* option = Option(word);
    return option ? option->Number(0) : fallback;
}

/// Reads one file into the source, line by line.
class ModelSource::Parser {
public:
    explicit Parser(ModelSource& source) : m_Source(source) {}

    void ReadLine(const QString& line, const QString& origin) {
        // A comment needs a '#' with a blank or the line's edge on both sides, so the colour in
        // "red #ff0000 # warm" survives and only "# warm" goes.
        static const QRegularExpression comment(R"((^|\s)#(\s.*)?$)");
        const QStringList words = QString(line).remove(comment).simplified().split(' ', Qt::SkipEmptyParts);
        m_Origin = origin;
        if (words.isEmpty()) {
            return;
        }
        // Sets are read in any state and do not end a block. One has to stand above the models
        // that use it, as their names are expanded at once.
        if (words[0] == "set" && words.size() > 2) {
            m_Sets[words[1]] = words.mid(2);
        } else if (words[0] == "palette" && words.size() == 2) {
            EndBlock();
            m_Palette = words[1];
        } else if (words[0] == "model") {
            BeginModel(words);
        } else if (!m_Palette.isEmpty()) {
            ReadColor(words);
        } else {
            ReadPart(words);
        }
    }

    void EndBlock() {
        // The first entry is the model itself, which needs no 'end'; any further one is a group
        // left open.
        if (m_Open.size() > 1) {
            Fail("a group has no 'end'");
        }
        m_Open.clear();
        m_Palette.clear();
    }

private:
    void Fail(const QString& message) { m_Source.m_Errors << m_Origin + ": " + message; }

    void BeginModel(const QStringList& words) {
        EndBlock();
        if (const std::optional<ModelPart> model = ReadClauses(words)) {
            m_Source.m_Definitions.push_back(*model);
            // The pointer holds while the block is open: the next definition is added only after
            // EndBlock has emptied m_Open.
            m_Open = {&m_Source.m_Definitions.back()};
            Register(model->head.names[0], {});
        }
    }

    /// A name that holds variables stands for one model for each combination of their values.
    void Register(const QString& name, const Variables& variables) {
        static const QRegularExpression placeholder(R"(\{(\w+)\})");
        const QString variable = placeholder.match(name).captured(1);
        if (variable.isEmpty()) {
            if (m_Source.m_Entries.contains(name)) {
                return Fail("the model '" + name + "' is defined twice");
            }
            // The entry keeps the definition's index and the values of its variables, so the parts
            // are stored once however many names there are.
            m_Source.m_Entries.insert(name, {m_Source.m_Definitions.size() - 1, variables});
            m_Source.m_Names << name;
            return;
        }
        if (!m_Sets.contains(variable)) {
            return Fail("no 'set' line gives values to '" + variable + "'");
        }
        // Each level binds one variable and passes the rest on. With a = 1 2 and b = x y,
        // "Tree{a}{b}" first becomes "Tree1{b}", then "Tree1x" and "Tree1y", and the same follows
        // for 2.
        for (const QString& value : m_Sets.value(variable)) {
            Variables bound = variables;
            bound[variable] = value;
            Register(Substitute(name, bound), bound);
        }
    }

    void ReadColor(const QStringList& words) {
        const QColor color(words.value(1));
        const QString effect = words.value(2);
        if (!color.isValid() || words.size() > 3 ||
            (!effect.isEmpty() && effect != "glow" && effect != "ripple")) {
            return Fail("expected 'name #rrggbb', then at most 'glow' or 'ripple'");
        }
        // A later line with the same colour name replaces the earlier one, and a palette named
        // again, even in another file, is added to.
        m_Source.m_Palettes[m_Palette][words[0]] = {
            {color.redF(), color.greenF(), color.blueF(), color.alphaF()},
            effect == "glow",
            effect == "ripple"};
    }

    void ReadPart(const QStringList& words) {
        if (m_Open.empty()) {
            return Fail("'" + words[0] + "' stands outside a model");
        }
        if (words[0] == "end") {
            return m_Open.size() > 1 ? m_Open.pop_back() : Fail("'end' without a group");
        }
        if (const std::optional<ModelPart> part = ReadClauses(words)) {
            std::vector<ModelPart>& siblings = m_Open.back()->children;
            siblings.push_back(*part);
            if (part->head.word == "group") {
                // While the group is open new parts go into it and not beside it, so its siblings
                // do not move and the pointer stays good. Its 'end' removes the pointer before the
                // next sibling is added.
                m_Open.push_back(&siblings.back());
            }
        }
    }

    std::optional<ModelPart> ReadClauses(const QStringList& words) {
        if (!HEADS.contains(words[0])) {
            Fail("unknown shape '" + words[0] + "'");
            return std::nullopt;
        }
        ModelPart part;
        part.head.word = words[0];
        part.origin = m_Origin;
        ModelClause* clause = &part.head;
        for (const QString& word : words.mid(1)) {
            bool isNumber = false;
            const float number = word.toFloat(&isNumber);
            if (OPTIONS.contains(word)) {
                clause = &part.options.emplace_back();
                clause->word = word;
            } else if (isNumber && clause->word != "if") {
                clause->numbers.push_back(number);
            } else {
                clause->names << word;
            }
        }
        // Counts can be checked only once the whole line is read. A single misfit drops the line,
        // options being reported before the head.
        const auto misfit = std::ranges::find_if(
            part.options, [](const ModelClause& option) { return !Fits(option, OPTIONS[option.word]); });
        if (misfit != part.options.end() || !Fits(part.head, HEADS[part.head.word])) {
            Fail("wrong arguments after '" + (misfit != part.options.end() ? *misfit : part.head).word + "'");
            return std::nullopt;
        }
        return part;
    }

    ModelSource& m_Source;
    QHash<QString, QStringList> m_Sets;
    /// The model being read and its unfinished groups, outermost first.
    std::vector<ModelPart*> m_Open;
    // Not empty while colours are being read; other lines then go to ReadColor.
    QString m_Palette;
    QString m_Origin;
};

void ModelSource::Parse(const QString& fileName, const QString& text) {
    // A fresh parser for each file: sets and open blocks end with it, while models, palettes and
    // errors gather in the source.
    Parser parser(*this);
    int number = 0;
    for (const QString& line : text.split('\n')) {
        parser.ReadLine(line, fileName + ':' + QString::number(++number));
    }
    // The end of the text closes the last block, and a missing 'end' is reported at the last line.
    parser.EndBlock();
}

// Null for an unknown name. The pointer leads into the table, so it should not be kept across
// another Parse.
const ModelSource::Entry* ModelSource::Find(const QString& name) const {
    const auto found = m_Entries.constFind(name);
    return found == m_Entries.cend() ? nullptr : &*found;
}

const ModelSource::Palette* ModelSource::FindPalette(const QString& name) const {
    const auto found = m_Palettes.constFind(name);
    return found == m_Palettes.cend() ? nullptr : &*found;
}

QString ModelSource::Substitute(QString text, const Variables& variables) {
    // Placeholders without a bound variable stay in the text, which is how Register finds the next
    // one to expand.
    if (text.contains('{')) {
        for (auto variable = variables.cbegin(); variable != variables.cend(); ++variable) {
            text.replace('{' + variable.key() + '}', variable.value());
        }
    }
    return text;
}
