/*
 * Tests what a planet's stage shows: the maths of placement and camera, picking, fog, animation
 * and the lists of instanced models that a frame is drawn from. Most tests share StageTest, which
 * instantiates the stage, and move its objects, run some frames and then look at positions or at
 * the Qt Quick 3D nodes a DrawList has made. A picture is built between DrawList::Begin and End,
 * and Begin is told whether anybody sees it, which decides if missing meshes are waited for or
 * left to the library's builders. Meshes stay in the shared library once built, so some tests
 * first check that theirs is still unbuilt.
 */
#include <QElapsedTimer>
#include <QQmlListReference>
#include <QQuick3DInstancing>
#include <QRegularExpression>
#include <QThread>
#include <QtQuick3D/private/qquick3dnode_p.h>

#include "platform/device/Display.h"
#include "platform/render/Animator.h"
#include "platform/render/DrawList.h"
#include "platform/render/FogOfWar.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Models.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SphereCollider.h"
#include "platform/render/StageRenderer.h"
#include "platform/render/StrategyCamera.h"
#include "platform/render/Transform.h"
#include "platform/render/UIFollowTarget.h"
#include "platform/render/models/ModelLibrary.h"
#include "platform/text/Content.h"
#include "tests/support/SceneTest.h"

namespace {

// Takes three numbers or one vector as the expected place and allows a distance just under 0.05.
#define EXPECT_AT(actual, ...) EXPECT_LT((actual).distanceToPoint(QVector3D(__VA_ARGS__)), 0.05f)

/// A planet's stage on a screen where a unit of the interface is not a pixel.
class StageTest : public SceneTest {
protected:
    // The tests' screen centre of (540, 960) is half of this size. Clearing lookOffset puts the
    // rig's target in the middle of the screen, and the one frame lets the camera take its place
    // before a test reads it.
    StageTest() {
        Display::SetSize({1080, 1920});
        m_Stage = Scene::Instantiate("kit/stage/PlanetStage");
        m_Camera = m_Stage->GetComponentInChildren<SceneCamera>();
        m_Rig = m_Stage->GetComponentInChildren<StrategyCamera>();
        m_Rig->lookOffset = {};
        RunFrames(1);
    }

    // The position is in world space even below a parent, because the node is attached first and
    // placed afterwards.
    SceneObject* NodeAt(QVector3D position, SceneObject* parent = nullptr) {
        SceneObject* node = Scene::Create("Node", parent ? parent : m_Stage);
        Transform(node).SetPosition(position);
        return node;
    }

    // The camera and the rig are looked up inside this stage, so the template has to contain both.
    SceneObject* m_Stage;
    SceneCamera* m_Camera;
    StrategyCamera* m_Rig;
};

TEST(Rotations, AreLeftHandedAndEulerAnglesComeBack) {
    // A turn of 90 degrees about Y takes forward, +Z, to +X, and one about X tips it down to -Y. A
    // change of handedness would flip these signs.
    EXPECT_AT(Rotation::Euler(0, 90, 0) * Vector::Forward, 1, 0, 0);
    EXPECT_AT(Rotation::Euler(90, 0, 0) * Vector::Forward, 0, -1, 0);
    EXPECT_AT(Rotation::Look({1, 0, 0}) * Vector::Right, 0, 0, -1);
    // Angles come back within 0 to 360, so 300 must not return as -60. The last case looks
    // straight down, where yaw and roll turn about the same axis; the yaw of 40 must survive with
    // a roll of 0.
    for (const QVector3D angles : {QVector3D(10, 200, 30), QVector3D(300, 45, 350), QVector3D(90, 40, 0)}) {
        EXPECT_AT(Rotation::ToEuler(Rotation::Euler(angles)), angles);
    }
}

TEST_F(StageTest, WorldPlacementHoldsBelowATurnedAndScaledParent) {
    SceneObject* parent = NodeAt({10, 0, 0});
    Transform(parent).SetRotation(Rotation::Euler(0, 90, 0));
    Transform(parent).SetLocalScale({2, 2, 2});
    Transform child(NodeAt({14, 0, 0}, parent));
    child.LookAt({14, 0, 9});
    // The child is 4 along world X from its parent, which is the parent's forward after the turn.
    // Divided by the scale of 2, that is (0, 0, 2) in local space.
    EXPECT_AT(child.LocalPosition(), 0, 0, 2);
    EXPECT_AT(child.Forward(), 0, 0, 1);
}

TEST_F(StageTest, ScreenPointsArePixelsWithYUpAndRaysLeadBack) {
    EXPECT_AT(QVector3D(m_Camera->WorldToScreen({}).toVector2D()), 540, 960, 0);
    // A point further away on the ground has a larger y, so y counts upwards from the bottom,
    // unlike in Qt's items.
    EXPECT_GT(m_Camera->WorldToScreen({10, 0, 10}).y(), 1000);
    EXPECT_GT(m_Camera->WorldToScreen({10, 0, -10}).x(), 600);
    for (const bool orthographic : {false, true}) {
        m_Camera->orthographic = orthographic;
        const QVector2D screen = m_Camera->WorldToScreen({7, 0, -3}).toVector2D();
        // Goes from ground to screen and back. HitPlane gives an optional, and value() would throw
        // if the ray missed the ground.
        EXPECT_AT(m_Camera->ScreenToRay(screen).HitPlane().value(), 7, 0, -3);
        // The second argument is a radius around the point. The point lies about 84.9 from the
        // origin, which is in the middle of the screen, so 85 just reaches it while 20 stays
        // outside the view.
        EXPECT_TRUE(m_Camera->View().Sees({60, 0, -60}, 85));
        EXPECT_FALSE(m_Camera->View().Sees({60, 0, -60}, 20));
    }
}

TEST_F(StageTest, TheRigGlidesAfterItsTarget) {
    // The ground point in the middle of the screen, found anew at each call, stands for where the
    // rig is looking.
    const auto focus = [&] { return m_Camera->ScreenToRay({540, 960}).HitPlane().value(); };
    Transform(m_Rig->followTarget).SetPosition({100, 0, 0});
    RunFrames(1);
    // After one frame the view must have set off but not have jumped to the target at 100.
    EXPECT_GT(focus().x(), 5);
    EXPECT_LT(focus().x(), 50);
    RunSeconds(3);
    EXPECT_AT(focus(), 100, 0, 0);
}

TEST_F(StageTest, RaysHitTheNearestActiveSphere) {
    auto* far = NodeAt({0, 0, 20})->AddComponent<SphereCollider>();
    auto* near = NodeAt({0, 1, 10})->AddComponent<SphereCollider>();
    const Ray ray{{}, Vector::Forward};
    // The nearer sphere has its centre 1 above the ray and a radius of 0.5, so the ray passes
    // below it and reaches the far one.
    EXPECT_EQ(SphereCollider::Raycast(ray, m_Stage).value().collider, far);
    // Scaling by 4 makes the radius 2, which now covers the ray.
    Transform(near).SetLocalScale({4, 4, 4});
    EXPECT_EQ(SphereCollider::Raycast(ray, m_Stage).value().collider, near);
    near->Object()->SetActive(false);
    // An inactive collider is passed over. The far sphere is hit on its front side: 20 - 0.5 =
    // 19.5.
    EXPECT_AT(SphereCollider::Raycast(ray, m_Stage).value().point, 0, 0, 19.5f);
    // Spheres behind the start of the ray do not count.
    EXPECT_FALSE(SphereCollider::Raycast({{}, -Vector::Forward}, m_Stage));
}

TEST_F(StageTest, AFollowerHidesOffScreenOrKeepsToTheEdgeAndDiesWithItsTarget) {
    // Held by a QPointer because the follower destroys the marker during the test, and the last
    // check has to see that.
    const QPointer<SceneObject> marker = Scene::Create("Marker", Scene::Root());
    const SceneObject* label = Scene::Create("Label", marker);
    auto* follower = marker->AddComponent<UIFollowTarget>();
    follower->target = NodeAt({});
    RunFrames(1);
    EXPECT_NEAR(marker->Item()->mapToScene({}).x(), 540, 1);
    Transform(follower->target).SetPosition({90, 0, -90});
    RunFrames(1);
    // It is the marker's child that is switched off, so the label is asked and not the marker.
    EXPECT_FALSE(label->IsActiveSelf());
    follower->alwaysFollow = true;
    RunFrames(1);
    EXPECT_TRUE(label->IsActiveSelf());
    // The target is off to the right, so the marker is held at 95 percent of the width, 1026.
    EXPECT_NEAR(marker->Item()->mapToScene({}).x(), 1080 * 0.95, 1);
    // The follower must notice on its next frame that the target is gone and remove its own
    // object.
    follower->target->DestroyNow();
    RunFrames(1);
    EXPECT_TRUE(marker.isNull());
}

TEST_F(StageTest, FogOnlyEverThinsUntilItIsReset) {
    auto* fog = m_Stage->GetComponentInChildren<FogOfWar>();
    // The arguments are a centre, a radius and the new alpha, where 0 is clear and 1 is full
    // cloud. The second call must not thicken what the first has cleared, the third lies off the
    // map, and the fourth has a radius of 0 and so clears nothing.
    fog->SetAlpha({100, 0, 200}, 18, 0);
    fog->SetAlpha({100, 0, 200}, 18, 0.8f);
    fog->SetAlpha({-500, 0, 9000}, 18, 0);
    fog->SetAlpha({200, 0, 100}, 0, 0);
    // This point is 5 from the cleared centre, within the radius of 18; the next is 30 away and
    // keeps its cloud.
    EXPECT_EQ(fog->AlphaAt({105, 0, 200}), 0);
    EXPECT_EQ(fog->AlphaAt({130, 0, 200}), 1);
    EXPECT_EQ(fog->AlphaAt({200, 0, 100}), 1);
    fog->Reset();
    EXPECT_EQ(fog->AlphaAt({100, 0, 200}), 1);
}

/// The ground rectangles (x, z, x, z) of the pieces of fog that the stage would draw now.
std::vector<QVector4D> DrawnFog(const FogOfWar& fog, const SceneCamera& camera) {
    // A holder of its own keeps the stage's other models out of the search below. The list is
    // declared after it and so is destroyed before it.
    QQuick3DNode holder;
    DrawList list(&holder);
    list.Begin(camera.View());
    Drawable::DrawAll(qobject_cast<QQuick3DNode*>(fog.Object()->GetHost()), list);
    list.End();
    std::vector<QVector4D> pieces;
    // The list maps the material's name to the object its models carry. Comparing with it
    // separates the fog from whatever else is drawn below the same host.
    const QObject* material = list.Material(fog.material);
    // Each batch is a model with a table of instances.
    for (auto* table : holder.findChildren<QQuick3DInstancing*>()) {
        const QQmlListReference materials(table->parent(), "materials");
        // A list may keep models that it does not show in this picture, so hidden ones are
        // skipped.
        if (table->parent()->property("visible").toBool() && materials.count() > 0 &&
            materials.at(0) == material) {
            int count = 0;
            // The bytes have to stay alive while entries points into them, hence the named copy.
            const QByteArray bytes = table->instanceBuffer(&count);
            const auto* entries =
                reinterpret_cast<const QQuick3DInstancing::InstanceTableEntry*>(bytes.constData());
            for (int i = 0; i < count; ++i) {
                // The fog puts its rectangle into the custom data of the instance: x and y hold
                // the lower x and z, z and w the upper ones.
                pieces.push_back(entries[i].instanceData);
            }
        }
    }
    return pieces;
}

TEST_F(StageTest, FogIsDrawnWhereverThereIsCloudInViewAndNowhereElse) {
    Transform(m_Rig->followTarget).SetPosition({200, 0, 250});
    // Gives the gliding rig time to come to rest, so that the points read from the screen and the
    // drawn picture belong to the same view.
    RunSeconds(4);
    auto* fog = m_Stage->GetComponentInChildren<FogOfWar>();
    const auto ground = [&](QVector2D screen) { return m_Camera->ScreenToRay(screen).HitPlane().value(); };
    const QVector3D middle = ground({540, 960});
    fog->SetAlpha(middle, 80, 0);
    const std::vector<QVector4D> pieces = DrawnFog(*fog, *m_Camera);
    // Compares on the ground plane only; y and w of a piece are z values.
    const auto isDrawn = [&](QVector3D point) {
        return std::ranges::any_of(pieces, [&](QVector4D piece) {
            return point.x() >= piece.x() && point.x() <= piece.z() && point.z() >= piece.y() &&
                   point.z() <= piece.w();
        });
    };
    EXPECT_FALSE(isDrawn(middle));
    int cloudy = 0;
    // Samples the screen every 40 pixels, 28 by 49 points. The check goes one way: a cloudy point
    // must lie in a piece, but a piece may also cover clear ground.
    for (int x = 0; x <= 1080; x += 40) {
        for (int y = 0; y <= 1920; y += 40) {
            const QVector3D point = ground(QVector2D(float(x), float(y)));
            if (fog->AlphaAt(point) > 0) {
                ++cloudy;
                EXPECT_TRUE(isDrawn(point)) << point.x() << ", " << point.z();
            }
        }
    }
    // Guards against a view without cloud, in which the loop would have checked nothing.
    EXPECT_GT(cloudy, 100);
    fog->SetCover(0.5f);
    // At half cover more pieces are drawn than before, though the view and the cleared circle are
    // the same.
    EXPECT_GT(DrawnFog(*fog, *m_Camera).size(), pieces.size());
}

TEST(PictureTiming, BehindACurtainAStageDrawsItsNewsNowAndThenAndBeneathALiftedOneItCatchesUpOnce) {
    using Cover = PictureTiming::Cover;
    // The cover and the news are what the timing is told in a frame, and isDue is the answer
    // expected of it.
    struct Frame {
        Cover cover;
        bool hasNews;
        bool isDue;
    };
    // From the frame in which the stage is shown, frame 0, on.
    const std::vector<Frame> frames = {
        {Cover::Curtain, true, false},       {Cover::Curtain, true, false},
        {Cover::Curtain, true, false},       {Cover::Curtain, true, false},
        {Cover::Curtain, true, false},       {Cover::Curtain, true, false},
        {Cover::Curtain, true, false},       {Cover::Curtain, true, false},
        {Cover::Curtain, true, true},        {Cover::Curtain, true, false},
        {Cover::Curtain, false, false},      {Cover::Curtain, false, false},
        {Cover::Curtain, false, false},      {Cover::Curtain, false, false},
        {Cover::Curtain, false, false},      {Cover::Curtain, false, false},
        {Cover::Curtain, false, false},      {Cover::Curtain, true, true},
        {Cover::LiftedCurtain, false, true}, {Cover::LiftedCurtain, true, false},
        {Cover::LiftedCurtain, true, false}, {Cover::None, false, true},
        {Cover::None, false, true},          {Cover::LiftedCurtain, false, true},
        {Cover::Curtain, true, false},       {Cover::LiftedCurtain, false, true},
    };
    PictureTiming timing;
    timing.Shown(0);
    for (qint64 frame = 0; frame < qint64(frames.size()); ++frame) {
        const Frame& expected = frames[size_t(frame)];
        const bool isDue = timing.IsDue(expected.cover, frame, expected.hasNews);
        EXPECT_EQ(isDue, expected.isDue) << "frame " << frame;
        if (isDue) {
            // The timing learns of a picture only through this call, and its later answers count
            // from it.
            timing.Drawn(frame);
        }
    }
}

TEST_F(StageTest, APictureThatNobodySeesWaitsForNoMeshAndDrawsOnlyAFewThatItHasNotDrawnBefore) {
    const QString unbuilt = Models::Library().Names().filter("BakedTiles/Volcano_").first();
    // The library keeps what it has built, so this makes sure that nothing has asked for the mesh
    // earlier in the run.
    ASSERT_EQ(Models::Library().BuiltMesh(unbuilt), nullptr);
    QStringList meshes = Models::Library().Names().filter("BakedTiles/Ice_").mid(0, 10);
    for (const QString& mesh : meshes) {
        // Mesh waits for the result, so these ten are ready before the first picture.
        Models::Library().Mesh(mesh);
    }
    // Put first, so that the list meets the unbuilt mesh before its limit of six is used up. Six
    // drawn meshes then show that a missing one takes up no place.
    meshes.prepend(unbuilt);
    QQuick3DNode unseenHolder;
    QQuick3DNode seenHolder;
    DrawList unseen(&unseenHolder);
    DrawList seen(&seenHolder);
    // Draws one picture and counts the tables that are visible and hold an instance. Each mesh has
    // a table of its own, so the count is the number of meshes drawn.
    const auto drawnMeshes = [&](DrawList& list, bool isSeen) {
        list.Begin(m_Camera->View(), isSeen);
        for (const QString& mesh : meshes) {
            list.Add(mesh, "Materials/Baked", {}, {1, 1, 1, 1});
        }
        list.End();
        const QList<QQuick3DInstancing*> tables =
            (isSeen ? seenHolder : unseenHolder).findChildren<QQuick3DInstancing*>();
        return std::ranges::count_if(tables, [](QQuick3DInstancing* table) {
            int instances = 0;
            table->instanceBuffer(&instances);
            return table->parent()->property("visible").toBool() && instances > 0;
        });
    };
    EXPECT_EQ(drawnMeshes(unseen, false), 6);
    EXPECT_EQ(Models::Library().BuiltMesh(unbuilt), nullptr) << "a builder has it; nobody waited";
    EXPECT_TRUE(unseen.LeftReadyMeshesOut()) << "so that another picture follows";
    const auto second = drawnMeshes(unseen, false);
    // Four of the ten built meshes were left over. The unbuilt one may or may not have been
    // finished by its builder in the meantime, hence 4 or 5.
    EXPECT_GE(second, 4) << "the rest that are built";
    EXPECT_LE(second, 5) << "the first six were drawn before, and need not be again";
    EXPECT_EQ(drawnMeshes(seen, true), 11) << "a picture that is seen waits for them all";
}

TEST_F(StageTest, APictureThatNobodySeesKeepsTheMeshesOfTheLastOneWithNothingToDraw) {
    const QStringList meshes = Models::Library().Names().filter("BakedTiles/Ice_").mid(0, 3);
    for (const QString& mesh : meshes) {
        Models::Library().Mesh(mesh);
    }
    QQuick3DNode holder;
    DrawList list(&holder);
    // How many of the list's models are in the scene, and how many of those draw something.
    const auto picture = [&](bool isSeen, qsizetype shown) {
        // Draws the first meshes of the list, as many as shown says, and returns the models in the
        // scene and those among them with instances.
        list.Begin(m_Camera->View(), isSeen);
        for (const QString& mesh : meshes.mid(0, shown)) {
            list.Add(mesh, "Materials/Baked", {}, {1, 1, 1, 1});
        }
        list.End();
        std::pair<int, int> models;
        for (QQuick3DInstancing* table : holder.findChildren<QQuick3DInstancing*>()) {
            int instances = 0;
            table->instanceBuffer(&instances);
            const bool isInScene = table->parent()->property("visible").toBool();
            models.first += isInScene ? 1 : 0;
            models.second += isInScene && instances > 0 ? 1 : 0;
        }
        return models;
    };
    EXPECT_EQ(picture(true, 3), std::pair(3, 3));
    // The three models stay visible with empty tables, where a seen picture would drop them, as
    // the next line shows.
    EXPECT_EQ(picture(false, 0), std::pair(3, 0)) << "so that their meshes are not made again";
    EXPECT_EQ(picture(true, 1), std::pair(1, 1)) << "a picture that is seen keeps only what it shows";
}

TEST_F(StageTest, AModelThatNobodySeesIsLeftToTheBuildersAndTakenOnceBuilt) {
    const QStringList names = Models::Library().Names().filter("BakedTiles/Ice_");
    ASSERT_GT(names.size(), 20);
    // The tests above build Ice_ meshes from the front of the list, at most the first ten, so the
    // one at 20 is still unbuilt.
    const QString unbuilt = names.at(20);
    ASSERT_EQ(Models::Library().BuiltMesh(unbuilt), nullptr);
    const ViewVolume view = m_Camera->View();
    // Placed 40 units ahead of the camera so that it is in view; otherwise a count of 0 would
    // prove nothing about the mesh.
    SceneObject* node = NodeAt(view.position + view.forward * 40);
    auto* renderer = node->AddComponent<MeshRenderer>();
    renderer->SetMesh(unbuilt);
    QQuick3DNode holder;
    DrawList list(&holder);
    // The stage's fog is drawn too, once its clouds are painted, in a material of its own.
    const auto draw = [&](bool isSeen) {
        list.Begin(m_Camera->View(), isSeen);
        Drawable::DrawAll(qobject_cast<QQuick3DNode*>(node->GetHost()), list);
        list.End();
        const QObject* material = list.Material(renderer->material);
        return std::ranges::count_if(holder.findChildren<QQuick3DInstancing*>(),
                                     [material](const QObject* table) {
                                         const QQmlListReference materials(table->parent(), "materials");
                                         return table->parent()->property("visible").toBool() &&
                                                materials.count() > 0 && materials.at(0) == material;
                                     });
    };
    EXPECT_EQ(draw(false), 0);
    EXPECT_EQ(Models::Library().BuiltMesh(unbuilt), nullptr)
        << "the frame built nothing and waited for nothing";
    // True as well when the missing mesh is still being built, not just when a finished one was
    // held back for a later picture.
    EXPECT_TRUE(list.LeftReadyMeshesOut()) << "so that another picture follows";
    QElapsedTimer patience;
    patience.start();
    // Polls with ReadyMesh, which does not block, and gives up after 20 seconds so that a stuck
    // builder fails the test instead of hanging it.
    while (!Models::Library().ReadyMesh(unbuilt) && patience.elapsed() < 20'000) {
        QThread::msleep(5);
    }
    EXPECT_EQ(draw(false), 1) << "a builder made it";
    EXPECT_FALSE(list.LeftReadyMeshesOut());
}

TEST_F(StageTest, TriggersPlayClipsOneAfterAnother) {
    const SceneObject* port = Scene::Instantiate("TradePort_Dynamic", m_Stage);
    auto* animator = port->GetComponentInChildren<Animator>();
    // The last particle system in the port is used both for its height and for whether it plays.
    ParticleSystem* exhaust = port->GetComponentsInChildren<ParticleSystem>().back();
    EXPECT_FALSE(exhaust->IsPlaying());
    animator->SetTrigger("Liftoff");
    RunSeconds(5);
    EXPECT_GT(Transform(exhaust).Position().y(), 200);
    EXPECT_TRUE(exhaust->IsPlaying());
    // One trigger leads through the whole flight: up within 5 seconds, and by 14 seconds back on
    // the ground with the exhaust off.
    RunSeconds(9);
    EXPECT_LT(Transform(exhaust).Position().y(), 2);
    EXPECT_FALSE(exhaust->IsPlaying());
    animator->SetTrigger("Explode");
    // This trigger has to be answered with exactly one error.
    EXPECT_EQ(TakeErrors().size(), 1);
}

/// Most of these are only shown late in a game, and materials are only loaded when something is drawn.
TEST_F(StageTest, EveryPlanetTemplateRunsAndOneShotEffectsRemoveThemselves) {
    const QRegularExpression planetTemplate(
        "_Dynamic|Drone_|LandingBase|CutOut|/(Particles|StatusIcons|Tiles)/");
    // The lookahead leaves out effects whose names go on with Epic or Connection or contain
    // Waiting, so these are not expected to vanish.
    const QRegularExpression oneShot("FX_(?!Epic|Connection|.*Waiting)");
    std::vector<QPointer<SceneObject>> effects;
    for (const QString& file : Content::List("scenes", "*.qml").filter(planetTemplate)) {
        // Turns a path into a template name by dropping the first folder and the ending:
        // "scenes/a/b.qml" becomes "a/b".
        SceneObject* object = Scene::Instantiate(file.section('/', 1).chopped(4), m_Stage);
        if (file.contains(oneShot)) {
            effects.emplace_back(object);
        }
    }
    RunSeconds(4);
    // Keeps the next check from passing on an empty or nearly empty list.
    EXPECT_GE(effects.size(), 8);
    // A QPointer turns null when its object is destroyed, so all of them must be null after the 4
    // seconds.
    EXPECT_EQ(std::ranges::count(effects, nullptr), effects.size());
}

TEST_F(StageTest, EveryMeshAndMaterialThatASceneNamesExists) {
    // The lookahead skips a string followed by " +", since that is only the beginning of a name
    // put together at run time.
    const QRegularExpression mesh("mesh: \"([^\"]+)\"(?! \\+)");
    const QRegularExpression material("\"(Materials/[^\"]+)\"(?! \\+)");
    for (const QString& file : Content::List("scenes", "*.qml")) {
        const QString text = Content::ReadText(file);
        for (const QRegularExpressionMatch& match : mesh.globalMatch(text)) {
            EXPECT_TRUE(Models::Exists(match.captured(1))) << qPrintable(file + ": " + match.captured(1));
        }
        for (const QRegularExpressionMatch& match : material.globalMatch(text)) {
            EXPECT_TRUE(Scene::HasTemplate(match.captured(1))) << qPrintable(file + ": " + match.captured(1));
        }
    }
}

}  // namespace
