/*
 * Puts single behaviours on bare nodes, steps the scene by frames or seconds and samples
 * transforms, activity or object lifetime. Motion that varies from run to run is judged by its
 * bounds and resting places, gathered over many samples. The last two tests check the order of
 * siblings and the pixels of a picture.
 */
#include "platform/device/Gyroscope.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Transform.h"
#include "platform/scene/Maths.h"
#include "tests/support/SceneTest.h"
#include "ui/behaviours/CameraGyro.h"
#include "ui/behaviours/RenderQueueModifier.h"
#include "ui/behaviours/ScaleAnimator.h"
#include "ui/behaviours/TimedDestruction.h"
#include "ui/behaviours/TimedEmitterDisable.h"
#include "ui/behaviours/UpDownAnimator.h"
#include "ui/behaviours/WaveAnimator.h"
#include "ui/developer/BuildingIconHelper.h"

class BehaviourTest : public SceneTest {
protected:
    template <class T>
    static T* AddToNode() {
        return Scene::Create("Model")->AddComponent<T>();
    }
};

TEST_F(BehaviourTest, AModelThatStopsPulsingSinksAndRisesAgain) {
    auto* animator = AddToNode<ScaleAnimator>();
    animator->EnableAnimation(false);
    RunSeconds(1);
    // After one second the model is still on its way, hence the tolerance. After three it rests at
    // -0.9, and the way back ends at exactly 0.
    EXPECT_NEAR(Transform(animator).LocalPosition().y(), -0.5f, 0.03f);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(Transform(animator).LocalPosition().y(), -0.9f);
    animator->EnableAnimation(true);
    RunSeconds(2);
    EXPECT_EQ(Transform(animator).LocalPosition().y(), 0);
}

TEST_F(BehaviourTest, ALiftRestsOnlyAtFifthsOfItsWay) {
    auto* lift = AddToNode<UpDownAnimator>();
    lift->m_EndPos = {0, 1, 0};
    std::set<int> stops;
    for (int sample = 0; sample < 600; ++sample) {
        const float height = Transform(lift).LocalPosition().y();
        RunSeconds(0.5f);
        // Equal heights half a second apart count as a rest, which a moving lift does not give.
        // Rounding turns 0.2f into 20, so the sets hold whole numbers.
        if (Transform(lift).LocalPosition().y() == height) {
            stops.insert(RoundToInt(height * 100));
        }
    }
    EXPECT_EQ(stops, std::set({0, 20, 40, 60, 80, 100}));
}

TEST_F(BehaviourTest, ALiftsShortTripsAreHeldWithinThreeQuartersOfItsWay) {
    struct Row {
        float randomizeTarget;
        std::set<int> stops, risesTo;
    };
    // Zero and a negative value give full trips only. With 0.4 the lowest rise is to 1 - 0.4 =
    // 0.6. The value 5 fits a limit of 0.75: 1 - 0.75 = 0.25, whose nearest fifth is 0.2.
    for (const Row& row : {Row{0, {0, 100}, {100}},
                           {-1, {0, 100}, {100}},
                           {0.4f, {0, 20, 40, 60, 80, 100}, {60, 80, 100}},
                           {5, {0, 20, 40, 60, 80, 100}, {20, 40, 60, 80, 100}}}) {
        auto* lift = AddToNode<UpDownAnimator>();
        lift->m_EndPos = {0, 1, 0};
        lift->m_RandomizeTarget = row.randomizeTarget;
        std::set<int> stops;
        std::set<int> risesTo;
        int lastStop = 0;
        for (int sample = 0; sample < 1500; ++sample) {
            const float height = Transform(lift).LocalPosition().y();
            RunSeconds(0.5f);
            if (const int stop = RoundToInt(height * 100); Transform(lift).LocalPosition().y() == height) {
                stops.insert(stop);
                // A long rest is sampled several times with the same stop, so only a higher stop
                // than the last counts as a rise.
                if (stop > lastStop) {
                    risesTo.insert(stop);
                }
                lastStop = stop;
            }
        }
        EXPECT_EQ(stops, row.stops) << row.randomizeTarget;
        EXPECT_EQ(risesTo, row.risesTo) << row.randomizeTarget;
        lift->Object()->DestroyNow();
    }
}

TEST_F(BehaviourTest, APulseAndASwayKeepToTheirBounds) {
    auto* pulse = AddToNode<ScaleAnimator>();
    auto* plant = AddToNode<WaveAnimator>();
    // The scales start outside their possible range, so the first frame replaces them. The angles
    // can start at 0 because the plant swings to both sides of it.
    float smallest = 2;
    float largest = 0;
    float leftmost = 0;
    float rightmost = 0;
    for (int frame = 0; frame < 900; ++frame) {
        RunFrames(1);
        smallest = std::min(smallest, Transform(pulse).LocalScale().x());
        largest = std::max(largest, Transform(pulse).LocalScale().x());
        const float angle = Transform(plant).Rotation().toEulerAngles().z();
        leftmost = std::max(leftmost, angle);
        rightmost = std::min(rightmost, angle);
    }
    EXPECT_GE(smallest, 0.95f);
    EXPECT_LT(smallest, 0.951f);
    EXPECT_LE(largest, 1.05f);
    EXPECT_GT(largest, 1.049f);
    // Each swing goes 0.8 to 1.1 times 12.5 degrees.
    EXPECT_LE(leftmost, 13.76f);
    // The smallest full swing is 0.8 * 12.5 = 10 degrees and the largest 1.1 * 12.5 = 13.75, so
    // 13.76 leaves room for rounding.
    EXPECT_GE(leftmost, 10);
    EXPECT_GE(rightmost, -13.76f);
    EXPECT_LE(rightmost, -10);
}

TEST_F(BehaviourTest, ATimedDestructionWaitsItsTimeAndNoLonger) {
    // A QPointer reads as null once its object is deleted, so the test can ask about it
    // afterwards.
    const QPointer doomed = AddToNode<TimedDestruction>();
    doomed->m_DestructionTime = 0.5f;
    RunFrames(15);
    EXPECT_TRUE(doomed);
    RunFrames(2);
    EXPECT_FALSE(doomed);
}

TEST_F(BehaviourTest, APlantSwaysToBothSidesWithinItsAngle) {
    auto* plant = AddToNode<WaveAnimator>();
    std::set<float> angles;
    for (int frame = 0; frame < 600; ++frame) {
        RunFrames(1);
        angles.insert(Transform(plant).Rotation().toEulerAngles().z());
    }
    // The set is sorted, so its first and last elements are the furthest swings to either side.
    EXPECT_NEAR(*angles.begin(), -11.9f, 2);
    EXPECT_NEAR(*angles.rbegin(), 11.9f, 2);
}

TEST_F(BehaviourTest, AnEffectStopsEmittingBeforeItIsDestroyed) {
    const QPointer particles = AddToNode<ParticleSystem>();
    TimedEmitterDisable::DisableAndDestroy(particles->Object(), 1.5f);
    // The counts fit frames of 1/30 s, where 1.5 s is 45 frames: still emitting after 44, silent
    // but alive after 47, gone after 50.
    RunFrames(44);
    EXPECT_TRUE(particles->IsEmitting());
    RunFrames(3);
    ASSERT_TRUE(particles);
    EXPECT_FALSE(particles->IsEmitting());
    RunFrames(3);
    EXPECT_FALSE(particles);
}

TEST_F(BehaviourTest, ACameraDriftsWithTheDeviceAndSettles) {
    struct Turning : Gyroscope {
        void SetEnabled(bool enabled) override { m_IsOn = enabled; }
        // The rate is zero until the device is switched on, so the drift below also shows that
        // this has happened.
        QVector3D RotationRate() const override { return m_IsOn ? m_Rate : QVector3D(); }
        QVector3D m_Rate{0, 2, 0};
        bool m_IsOn = false;
    } device;
    Gyroscope::Set(&device);
    auto* camera = AddToNode<CameraGyro>();
    RunSeconds(10);
    EXPECT_NEAR(Transform(camera).LocalRotation().toEulerAngles().y(), 2.1f, 0.01f);
    device.m_Rate = {};
    RunSeconds(10);
    EXPECT_NEAR(Transform(camera).LocalRotation().toEulerAngles().y(), 0, 0.01f);
    // The device is a local variable, so the registered pointer must be cleared before the test
    // returns. The camera goes first, while the device is still in place.
    camera->Object()->DestroyNow();
    Gyroscope::Set(nullptr);
}

TEST_F(BehaviourTest, AnEffectIsStackedNextToTheSiblingThatHoldsItsTarget) {
    SceneObject* page = Scene::Create("Page", Scene::Root());
    SceneObject* effect = Scene::Create("Effect", page);
    SceneObject* card = Scene::Create("Card", page);
    SceneObject* footer = Scene::Create("Footer", page);
    auto* modifier = effect->AddComponent<RenderQueueModifier>();
    // The target lies inside the card and is no sibling of the effect, so the effect has to be
    // placed by the card: behind it in the list at first, before it with BACK.
    modifier->m_target = Scene::Create("Icon", card)->Item();
    RunFrames(2);
    EXPECT_EQ(page->Children(), std::vector({card, effect, footer}));
    modifier->m_type = RenderQueueModifier::RenderType::BACK;
    RunFrames(2);
    EXPECT_EQ(page->Children(), std::vector({effect, card, footer}));
}

TEST(BuildingIconHelper, ClearsOnlyTheMagentaBackground) {
    QImage picture(2, 1, QImage::Format_RGB32);
    // The two pixels differ only in green, 0 against 1. qRgb sets full alpha, so the second check
    // also proves that pixel opaque.
    picture.setPixel(0, 0, qRgb(200, 0, 180));
    picture.setPixel(1, 0, qRgb(200, 1, 180));
    const QImage icon = BuildingIconHelper::WithoutBackground(picture);
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(icon.pixel(1, 0), qRgb(200, 1, 180));
}
