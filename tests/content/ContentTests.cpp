#include <QQmlComponent>
#include <QRegularExpression>

#include "platform/audio/Audio.h"
#include "platform/text/Content.h"
#include "platform/text/Csv.h"
#include "platform/widgets/Sprites.h"
#include "tests/support/SceneTest.h"

namespace {

/// Checks of content/ as a whole. The tables of content/data are checked by their loaders whenever they are
/// read.
class AllContent : public SceneTest {
protected:
    /// The first group of every match in the game's code, scenes and data, with the file that it is in.
    static std::map<QString, QString> Mentions(const QString& pattern) {
        const QRegularExpression expression(pattern);
        std::map<QString, QString> mentions;
        for (const QString& file : Content::List("../src", "*.cpp") + Content::List("../src", "*.h") +
                                       Content::List("scenes", "*.qml") + Content::List("data", "*.json")) {
            for (const QRegularExpressionMatch& match : expression.globalMatch(Content::ReadText(file))) {
                mentions[match.captured(1)] = file;
            }
        }
        EXPECT_GT(mentions.size(), 10U) << "the sources were not found";
        return mentions;
    }
};

TEST_F(AllContent, EverySceneCompiles) {
    for (const QString& file : Content::List("scenes", "*.qml")) {
        const QQmlComponent scene(&Scene::Engine(), QUrl::fromLocalFile(Content::Path(file)));
        EXPECT_EQ(scene.errorString(), QString());
    }
}

TEST_F(AllContent, EverySpriteDraws) {
    for (const QString& name : Sprites::FileNames()) {
        EXPECT_FALSE(Sprites::Draw(name, {32, 32}).isNull()) << name.toStdString();
    }
}

TEST_F(AllContent, EveryKeyHasOneRowInALanguageAndNoCellIsEmpty) {
    QHash<QString, QString> homes;
    for (const QString& file : Content::List("texts", "*.csv")) {
        const std::vector<QStringList> rows = ParseCsv(Content::ReadText(file));
        for (const QStringList& row : rows | std::views::drop(1)) {
            const QString where = file + ": " + row.front();
            EXPECT_EQ(row.size(), rows.front().size()) << where.toStdString();
            EXPECT_FALSE(row.contains(QString())) << where.toStdString();
            EXPECT_EQ(std::exchange(homes[row.front() + rows.front().back()], file), QString())
                << where.toStdString();
        }
    }
}

/// A key that the code completes at run time is the beginning of some row's key.
TEST_F(AllContent, EveryKeyThatIsNamedHasAText) {
    QStringList keys;
    for (const QString& file : Content::List("texts", "*.csv")) {
        for (const QStringList& row : ParseCsv(Content::ReadText(file))) {
            keys.append(row.front());
        }
    }
    for (const auto& mention : Mentions(R"re("(@[A-Z]\w*)")re")) {
        EXPECT_TRUE(
            std::ranges::any_of(keys, [&](const QString& key) { return key.startsWith(mention.first); }))
            << mention.first.toStdString() << " in " << mention.second.toStdString();
    }
}

TEST_F(AllContent, EverySoundThatIsNamedExists) {
    for (const auto& [name, file] : Mentions(R"re((?:Audio::Play\(|sound: )"(\w+)")re")) {
        Audio::Play(name);
        EXPECT_EQ(TakeErrors().join(' '), QString()) << file.toStdString();
    }
    Audio::StopEverything();
}

TEST_F(AllContent, EverySpriteThatIsNamedExists) {
    for (const auto& [name, file] : Mentions(R"re((?:SetSpriteName\(|\bicon: )"(\w+)"[)\n])re")) {
        EXPECT_TRUE(Sprites::Has(name)) << name.toStdString() << " in " << file.toStdString();
    }
}

TEST_F(AllContent, EveryTemplateThatIsNamedExists) {
    for (const auto& [path, file] : Mentions(R"re(Scene::Instantiate(?:<\w+>)?\("([\w/ ]+)"[,)])re")) {
        EXPECT_TRUE(Scene::HasTemplate(path)) << path.toStdString() << " in " << file.toStdString();
    }
}

}  // namespace
