/*
 * Tests the path from model text to drawable mesh: text is parsed into a ModelSource, a
 * ModelAssembler turns one entry into triangles, BakeLight colours them and a ModelLibrary hands
 * out finished meshes. The first tests use tiny models written inline through Build, while the
 * later ones load the game's own models and compare meshes built by background threads with meshes
 * built on request. Shapes are judged by their signed volume, which catches holes and inside-out
 * faces without comparing single triangles.
 */
#include <QElapsedTimer>
#include <gmock/gmock.h>
#include <thread>

#include "platform/render/Models.h"
#include "platform/render/models/LightBaker.h"
#include "platform/render/models/ModelAssembler.h"
#include "platform/render/models/ModelLibrary.h"
#include "platform/text/Content.h"
#include "platform/widgets/Sprites.h"
#include "tests/support/SceneTest.h"

namespace {

// The errors are joined into one string so that a test can compare the whole text, and a second,
// unexpected error fails it too.
struct Built {
    std::vector<MeshTriangle> triangles;
    QString errors;
};

Built Build(const QString& text, const QString& name = "M", const QString& paint = {}) {
    ModelSource source;
    source.Parse("test.model", "palette Common\n a #ff0000\n b #0000ff\n" + text);
    ModelAssembler assembler(source);
    const ModelSource::Entry* entry = source.Find(name);
    auto triangles = entry ? assembler.Assemble(*entry, paint) : std::vector<MeshTriangle>();
    return {triangles, (source.Errors() + assembler.Errors()).join('\n')};
}

/// Positive only when a closed surface has its fronts outside.
float Volume(const std::vector<MeshTriangle>& triangles) {
    // Adds up signed tetrahedra between the origin and each triangle. For a closed surface the
    // parts outside cancel, so the place of the shape does not matter, and reversed triangles turn
    // the sum negative.
    float volume = 0;
    for (const auto& [a, b, c] : triangles) {
        volume += QVector3D::dotProduct(a.position, QVector3D::crossProduct(b.position, c.position)) / 6;
    }
    return volume;
}

TEST(ModelShapes, AreClosedAndFaceOutwards) {
    // The volumes follow from the arguments. The tapered box is a wedge of half of 24, and a row
    // of 2 in a ring of 3 makes 6 of them: 6 * 12 = 72. The mirrored box counts twice, 48. The two
    // prisms list the same triangle in opposite directions and must both come out positive.
    const std::pair<const char*, float> cases[] = {
        {"box 2 3 4 a at 5 6 7 turn 10 20 30", 24},
        {"box 2 3 4 a at 5 0 0 mirror x", 48},
        {"box 2 3 4 a taper 1 0 row 2 9 0 0 ring 3", 72},
        {"cylinder 1 2 a sides 64", 6.28f},
        {"cone 1 3 a sides 64", 3.14f},
        {"sphere 1 a sides 64 scale 2 1 1", 8.38f},
        {"prism 2 0 0 3 0 0 2 a", 6},
        {"prism 2 0 2 3 0 0 0 a", 6},
        {"pipe 1 0 0 0 0 -3 0 a sides 64", 9.42f},
    };
    for (const auto& [line, volume] : cases) {
        // One percent leaves room for round shapes being polygons: with 64 sides a circle loses
        // about 0.16 percent of its area.
        EXPECT_NEAR(Volume(Build(QString("model M\n") + line).triangles), volume, volume * 0.01f) << line;
    }
}

TEST(ModelFamilies, BindVariablesAndColoursAllTheWayDown) {
    const QString text =
        "palette Green\n b #00ff00\n"
        "model Part\n box 1 1 1 trim\n box 1 2 1 trim if level 2\n"
        "set level 1 2\nmodel M{level}\n use Part with trim=b";
    // M1 has only the box of volume 1, while M2 also gets the box of 1 * 2 * 1, which makes 3.
    EXPECT_NEAR(Volume(Build(text, "M1").triangles), 1, 0.01f);
    EXPECT_NEAR(Volume(Build(text, "M2").triangles), 3, 0.01f);
    EXPECT_EQ(Build(text, "M1").triangles[0][0].color, QVector4D(0, 0, 1, 1));
    // The paint argument names a palette whose b replaces the common one, and this reaches Part
    // through trim=b.
    EXPECT_EQ(Build(text, "M1", "Green").triangles[0][0].color, QVector4D(0, 1, 0, 1));
}

TEST(ModelFaults, NameTheirFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"blob 1 a", "test.model:5: unknown shape 'blob'"},
        {"box 1 1 a", "test.model:5: wrong arguments after 'box'"},
        {"box 1 1 1 a at 1", "test.model:5: wrong arguments after 'at'"},
        {"box 1 1 1 mauve", "test.model:5: no palette has the colour 'mauve'"},
        {"use Nothing", "test.model:5: the model 'Nothing' does not exist"},
        {"use M", "test.model:5: the model 'M' uses itself"},
        {"group", "test.model:5: a group has no 'end'"},
        {"model M", "test.model:5: the model 'M' is defined twice"},
    };
    for (const auto& [line, message] : cases) {
        EXPECT_EQ(Build(QString("model M\n") + line).errors, message);
    }
}

TEST(BakedLight, ThrowsAShadowToTheRightOfTheScreen) {
    const auto lit =
        BakeLight(Build("model M\n ground 20 18 a\n box 3 8 3 b").triangles, BakedLight::Full, true);
    // Reads the red of the vertex nearest to the point. The ground has the colour a, pure red, so
    // red is the channel that shows its light.
    const auto groundLightAt = [&](QVector3D point) {
        const MeshData mesh = MeshData::FromTriangles(lit);
        return std::ranges::min(mesh.vertices, {},
                                [&](const MeshVertex& v) { return v.position.distanceToPoint(point); })
            .color.x();
    };
    // The two points mirror each other through the middle of the box, so they differ only in the
    // side on which they lie.
    EXPECT_LT(groundLightAt({4, 0, -1.7f}), groundLightAt({-4, 0, 1.7f}) * 0.7f);
}

using GameModels = SceneTest;

TEST_F(GameModels, MeshesBuiltAheadOnOtherThreadsAreThoseBuiltWhenAsked) {
    const QStringList names = Models::Library().Names().filter("BakedTiles/Desert_").mid(0, 12);
    ModelLibrary ahead(Content::Path("models"));
    ahead.BuildAhead(names);
    // Asking for the same names again must neither disturb the builders nor build anything twice.
    ahead.BuildAhead(names);
    ModelLibrary asked(Content::Path("models"));
    // In reverse, so that some are asked for before any builder has reached them.
    for (qsizetype i = names.size() - 1; i >= 0; --i) {
        const std::string name = names[i].toStdString();
        const std::shared_ptr<const MeshData> mesh = ahead.Mesh(names[i]);
        const std::shared_ptr<const MeshData> expected = asked.Mesh(names[i]);
        EXPECT_GT(mesh->indices.size(), 0U) << name;
        EXPECT_EQ(mesh->indices, expected->indices) << name;
        // This has to stop the test on a mismatch, since the memcmp below reads as many vertices
        // from both meshes.
        ASSERT_EQ(mesh->vertices.size(), expected->vertices.size()) << name;
        EXPECT_EQ(0, std::memcmp(mesh->vertices.data(), expected->vertices.data(),
                                 mesh->vertices.size() * sizeof(MeshVertex)))
            << name;
        // Compares pointers, not contents: a second build would give another object.
        EXPECT_EQ(ahead.Mesh(names[i]), mesh) << "built once";
    }
}

TEST_F(GameModels, AMeshThatIsNotReadyIsBuiltAheadAndNotWaitedFor) {
    const QString name = Models::Library().Names().filter("BakedTiles/Ice_").first();
    ModelLibrary library(Content::Path("models"));
    // The first call returns null but also sets a builder to work, as the loop below gets the mesh
    // without ever calling Mesh.
    std::shared_ptr<const MeshData> ready = library.ReadyMesh(name);
    EXPECT_EQ(ready, nullptr) << "nobody had begun it";
    QElapsedTimer clock;
    clock.start();
    while (!ready && clock.elapsed() < 20'000) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ready = library.ReadyMesh(name);
    }
    ASSERT_NE(ready, nullptr) << "a builder took it";
    EXPECT_GT(ready->indices.size(), 0U);
    EXPECT_EQ(library.Mesh(name), ready) << "built once";
}

TEST_F(GameModels, BuildingIconsAreDrawnWithoutADisplay) {
    const QImage icon = Sprites::Draw("buildingicon_Factory", {64, 64});
    EXPECT_EQ(icon.size(), QSize(64, 64));
    // The corner must be fully transparent and a point near the middle fully opaque, so an empty
    // picture fails as well as a filled one.
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(32, 36)), 255);
}

}  // namespace
