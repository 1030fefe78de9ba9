/*
 * Drives synthetic mouse events through the input layer and checks which world gestures come out.
 * One listener on five gesture events appends a word and the touch count for each event it hears.
 * A stroke presses, moves once per frame and releases, then hands back what was heard as one
 * string, so an expectation shows both the events and their order.
 */
#include <QMouseEvent>

#include "platform/input/Gestures.h"
#include "platform/input/Input.h"
#include "platform/widgets/Widget.h"
#include "tests/support/SceneTest.h"

namespace {

class WorldGestures : public SceneTest {
protected:
    WorldGestures() {
        for (const auto& [name, event] : {std::pair{"tap", &Gestures::OnTap},
                                          {"hold", &Gestures::OnLongTapStart},
                                          {"let-go", &Gestures::OnLongTapEnd},
                                          {"start", &Gestures::OnSwipeStart},
                                          {"end", &Gestures::OnSwipeEnd}}) {
            event->Subscribe(&m_Listener, [this, word = name](const Gesture& gesture) {
                m_Heard.append(word + QString::number(gesture.m_TouchCount));
            });
        }
    }

    /// A stroke to the right from the middle of the screen; with no frames it is over between two of them.
    QString Stroke(qreal length, int frames, Qt::KeyboardModifiers modifiers = {}) {
        const auto put = [&](QEvent::Type type, qreal x) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            Input::Observe(
                QMouseEvent(type, {270 + x, 480}, {270 + x, 480}, Qt::LeftButton, held, modifiers));
        };
        Gestures::NotePress({270, 480});
        put(QEvent::MouseButtonPress, 0);
        for (int frame = 1; frame <= frames; ++frame) {
            Step();
            // The moves are evenly spaced and the last lands on the full length: 100 over 5 frames
            // gives 20, 40, 60, 80, 100.
            put(QEvent::MouseMove, length * frame / frames);
        }
        put(QEvent::MouseButtonRelease, length);
        for (int frame = 0; frame < 3; ++frame) {
            Step();
        }
        // Taking the list empties it, so the next stroke in the same test starts clean.
        return std::exchange(m_Heard, {}).join(' ');
    }

private:
    void Step() {
        Input::BeginFrame();
        Gestures::BeginFrame();
        RunFrames(1);
    }

    QObject m_Listener;
    QStringList m_Heard;
};

TEST_F(WorldGestures, AStrokeIsATapAHoldOrASwipe) {
    EXPECT_EQ(Stroke(0, 0), "tap1");
    EXPECT_EQ(Stroke(5, 4), "tap1");
    // The same 5 pixels over 4 frames were a tap, so only the time held makes this a hold.
    EXPECT_EQ(Stroke(5, 20), "hold1 let-go1");
    EXPECT_EQ(Stroke(100, 5), "start1 end1");
    EXPECT_EQ(Stroke(100, 5, Qt::AltModifier), "start2 end2");
}

TEST_F(WorldGestures, NothingPassesThroughTheInterface) {
    Widget blocker(Scene::Root()->Item());
    blocker.setSize(Scene::Root()->Item()->size());
    blocker.SetBlocksTouches(true);
    EXPECT_EQ(Stroke(0, 2) + Stroke(100, 5), "");
    blocker.passesSwipes = true;
    // Only the swipe gets through; the tap is still swallowed.
    EXPECT_EQ(Stroke(0, 2) + Stroke(100, 5), "start1 end1");
}

}  // namespace
