#include <QCryptographicHash>
#include <QFileInfo>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QtEndian>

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
    static QStringList Sources() {
        return Content::List("../src", "*.cpp") + Content::List("../src", "*.h") +
               Content::List("scenes", "*.qml") + Content::List("data", "*.json");
    }

    static std::map<QString, QString> Mentions(const QString& pattern) {
        const QRegularExpression expression(pattern);
        std::map<QString, QString> mentions;
        for (const QString& file : Sources()) {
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

/// Names reach Audio through calls, through the world's and the ship's helpers, through constants and through
/// tables of names by kind.
TEST_F(AllContent, EverySoundThatIsNamedExists) {
    auto named =
        Mentions(R"re((?:Audio::(?:Play|PlayMusic|Stop|IsPlaying)\(|PlaySound\(|KeepPlaying\(|sound: |)re"
                 R"re([A-Z_]*(?:SOUND|CUE|CLICK|INTERACT|ENTER|LEAVE|REACHED|OPEN|CLOSE) = )"(\w+)")re");
    const QRegularExpression table(R"re(\b\w*(?:SOUNDS|MUSIC)\s*=?\s*\{([^;]*)\};)re");
    const QRegularExpression entry(R"re("(\w+)")re");
    for (const QString& file : Sources()) {
        for (const QRegularExpressionMatch& match : table.globalMatch(Content::ReadText(file))) {
            for (const QRegularExpressionMatch& name : entry.globalMatch(match.captured(1))) {
                named[name.captured(1)] = file;
            }
        }
    }
    EXPECT_GT(named.size(), 60U);
    for (const auto& [name, file] : named) {
        const bool exists = Content::Exists("audio/effects/" + name + ".json") ||
                            Content::Exists("audio/music/" + name + ".json");
        EXPECT_TRUE(exists) << name.toStdString() << " in " << file.toStdString();
    }
}

/// The build renders every source. Each is heard, stays clear of full scale, and is no copy of another.
TEST_F(AllContent, EverySoundIsAudibleAndItsOwn) {
    QHash<QByteArray, QString> owners;
    for (const QString& source : Content::List("audio", "*.json")) {
        const QString name = QFileInfo(source).completeBaseName();
        QFile wav(Content::BuildPath("assets/audio/" + name + ".wav"));
        ASSERT_TRUE(wav.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = wav.readAll();
        const qsizetype data = bytes.indexOf("data");
        ASSERT_GT(data, 0) << name.toStdString();
        const QByteArray samples = bytes.mid(data + 8);
        ASSERT_GT(samples.size(), 0) << name.toStdString();
        int loudest = 0;
        for (qsizetype at = 0; at + 1 < samples.size(); at += 2) {
            loudest = std::max(loudest, std::abs(int(qFromLittleEndian<qint16>(samples.constData() + at))));
        }
        // The quietest are the screen reader's cues, which mark the voice from well below it.
        EXPECT_GT(loudest, 0.04 * 32767) << name.toStdString() << " is nearly silent";
        EXPECT_LT(loudest, 0.6 * 32767) << name.toStdString() << " leaves no room for the rest of the mix";
        const QString other =
            std::exchange(owners[QCryptographicHash::hash(samples, QCryptographicHash::Md5)], name);
        EXPECT_EQ(other, QString()) << name.toStdString() << " sounds exactly like " << other.toStdString();
    }
    EXPECT_GT(owners.size(), 60);
}

/// Code and scenes name sprites in calls and properties, and the data files in members named for a sprite or
/// an icon.
TEST_F(AllContent, EverySpriteThatIsNamedExists) {
    auto named = Mentions(R"re((?:SetSpriteName\(|\bicon: )"(\w+)"[)\n])re");
    named.merge(Mentions(R"re("\w*(?:Sprite|SpriteName|Icon)"\s*:\s*"(\w+)")re"));
    for (const auto& [name, file] : named) {
        EXPECT_TRUE(Sprites::Has(name)) << name.toStdString() << " in " << file.toStdString();
    }
}

TEST_F(AllContent, EveryTemplateThatIsNamedExists) {
    for (const auto& [path, file] : Mentions(R"re(Scene::Instantiate(?:<\w+>)?\("([\w/ ]+)"[,)])re")) {
        EXPECT_TRUE(Scene::HasTemplate(path)) << path.toStdString() << " in " << file.toStdString();
    }
}

}  // namespace
