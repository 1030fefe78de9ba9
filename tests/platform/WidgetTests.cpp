/*
 * Checks the interface building blocks in a small live scene: text markup, curtains, labels,
 * tweens, toggles and anchors. The scene tests place items by hand, change one thing, run frames
 * and then read the result, because curtains, hidden labels, tweens and anchors act on the frame
 * and not at the call. The curtain tests also hang the scene's root into a window of their own,
 * since covering is judged against a window.
 */
#include <QQuickWindow>

#include "platform/text/Markup.h"
#include "platform/widgets/Anchor.h"
#include "platform/widgets/Curtain.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Placement.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/Tween.h"
#include "tests/support/SceneTest.h"

namespace {

class Widgets : public SceneTest {
protected:
    // The place is in the parent's coordinates, so an item in a moved parent lies elsewhere in the
    // scene. Items added later under the same parent are drawn above the earlier ones.
    static SceneObject* AddItem(QRectF place, SceneObject* parent = Scene::Root()) {
        SceneObject* object = Scene::Create("item", parent);
        object->Item()->setPosition(place.topLeft());
        object->Item()->setSize(place.size());
        return object;
    }
};

TEST(InlineCodes, BecomeTagsAndAllElseIsEscaped) {
    // A colour code lasts until the next code, and [-] goes back to the colour around it, so c is
    // green again after blue b. A [-] with nothing to end vanishes, tags left open are closed at
    // the end, and [12345G] stays as text because G is no hex digit.
    const std::vector<std::pair<QString, QString>> cases{
        {"a [ff0000]b[-] c", R"(a <font color="#ff0000">b</font> c)"},
        {"[00FF00]a[0000FF]b[-]c",
         R"(<font color="#00ff00">a</font><font color="#0000ff">b</font><font color="#00ff00">c</font>)"},
        {"[-]a[-][b]b", "a<b>b</b>"},
        {"<img src=x>&\n[12345G]", "&lt;img src=x&gt;&amp;<br>[12345G]"},
    };
    for (const auto& [text, styled] : cases) {
        EXPECT_EQ(Markup::ToStyledText(text, [](QColor color) { return color; }), styled);
    }
}

TEST_F(Widgets, ACurtainHidesTheWindowOnlyWhileItIsShownWholeOpaqueAndOverAllOfIt) {
    QQuickWindow window;
    window.resize(540, 960);
    Scene::Root()->Item()->setParentItem(window.contentItem());
    // In interface units, which the scene scales to the window.
    const QRectF whole = Scene::Root()->Item()->mapRectFromScene(QRectF(0, 0, 540, 960));
    // The picture lies in a holder so that some cases can change only the parent. Opacity and
    // position must then be judged as they add up in the scene, not from the curtain's own item.
    SceneObject* holder = AddItem(whole);
    SceneObject* picture = AddItem({{}, whole.size()}, holder);
    auto* curtain = picture->AddComponent<Curtain>();
    const std::vector<std::pair<const char*, std::function<void(bool)>>> cases{
        {"fading", [&](bool undo) { holder->Item()->setOpacity(undo ? 1 : 0.99); }},
        {"hidden", [&](bool undo) { picture->SetActive(undo); }},
        {"switched off", [&](bool undo) { curtain->SetEnabled(undo); }},
        {"lifted", [&](bool undo) { curtain->SetLifted(!undo); }},
        {"short of the edge",
         [&](bool undo) { picture->Item()->setHeight(whole.height() * (undo ? 1 : 0.95)); }},
        {"moved aside",
         [&](bool undo) { holder->Item()->setX(whole.x() + (undo ? 0 : 0.05 * whole.width())); }},
    };
    for (const auto& [name, change] : cases) {
        // This frame also shows that undoing the previous case brought the curtain back, so each
        // case starts from a drawn curtain.
        RunFrames(1);
        EXPECT_TRUE(Curtain::IsDrawn(&window)) << "before " << name;
        change(false);
        RunFrames(1);
        EXPECT_FALSE(Curtain::IsDrawn(&window)) << name;
        change(true);
    }
    // The window ends with this function while the scene belongs to the fixture, so the root
    // leaves the window first.
    Scene::Root()->Item()->setParentItem(nullptr);
}

TEST_F(Widgets, ALabelBeneathACurtainIsLaidOutOnceTheCurtainLifts) {
    QQuickWindow window;
    window.resize(540, 960);
    Scene::Root()->Item()->setParentItem(window.contentItem());
    const QRectF whole = Scene::Root()->Item()->mapRectFromScene(QRectF(0, 0, 540, 960));
    // The order of creation is the stacking order: beneath, then the curtain's picture, then
    // above.
    SceneObject* beneath = AddItem(QRectF(0, 0, 100, 20));
    SceneObject* picture = AddItem(whole);
    picture->AddComponent<Curtain>();
    SceneObject* above = AddItem(QRectF(0, 0, 100, 20));
    auto* hidden = new Label(beneath->Item());
    auto* onIt = new Label(picture->Item());
    auto* overIt = new Label(above->Item());
    std::map<const Label*, int> changes;
    for (const Label* label : {hidden, onIt, overIt}) {
        QObject::connect(label, &Label::textChanged, label, [&changes, label] { ++changes[label]; });
    }
    // The curtain has to be drawn once before the texts change, or the hidden label would not yet
    // count as covered.
    RunFrames(1);
    for (const QString& money : {"1", "2", "3"}) {
        for (Label* label : {hidden, onIt, overIt}) {
            label->SetText(money);
        }
        RunFrames(1);
    }
    EXPECT_EQ(changes[hidden], 0);
    EXPECT_EQ(hidden->Text(), "3") << "the game reads what it wrote";
    EXPECT_EQ(changes[onIt], 3);
    EXPECT_EQ(changes[overIt], 3);
    // At 0.9 the curtain no longer hides what is below, so the three texts held back arrive as one
    // change. After that a new text is announced at once, without a frame.
    picture->Item()->setOpacity(0.9);
    RunFrames(1);
    EXPECT_EQ(changes[hidden], 1) << "once, before the fading curtain is drawn";
    hidden->SetText("4");
    EXPECT_EQ(changes[hidden], 2);
    Scene::Root()->Item()->setParentItem(nullptr);
}

TEST_F(Widgets, ATweenPlaysBothWaysAndFinishesOnceEvenWithoutDuration) {
    SceneObject* object = AddItem({0, 0, 10, 10});
    // A second tween of the same type, added first, so that Find has to go by the name.
    object->AddComponent<TweenPosition>()->name = "Other";
    auto* tween = object->AddComponent<TweenPosition>();
    tween->name = "Slide";
    tween->to = {0, 30, 0};
    int finishes = 0;
    tween->OnFinished.Subscribe(tween, [&] { ++finishes; });

    Tween::Find(object, "Slide")->PlayForward();
    RunSeconds(0.5f);
    EXPECT_NEAR(object->Item()->mapToItem(Scene::Root()->Item(), {0, 0}).y(), -15, 0.1) << "y points up";
    // The tween is turned round halfway, at 15 of 30, so the forward run never finishes. Without a
    // duration the way back ends at once, and the spare frames would reveal a second finish.
    tween->duration = 0;
    tween->PlayReverse();
    RunFrames(3);
    EXPECT_EQ(Placement::Offset(object->Item()), QVector2D());
    EXPECT_EQ(finishes, 1);
}

TEST_F(Widgets, AGroupKeepsOneToggleOnAndOnlyTheLoudSetterNotifies) {
    std::array<Toggle, 2> toggles;
    QStringList heard;
    for (Toggle& toggle : toggles) {
        toggle.group = "Pair";
        toggle.sound.clear();
        QObject::connect(&toggle, &Toggle::toggled,
                         [&](bool checked) { heard.append(checked ? "on" : "off"); });
    }
    toggles[0].SetCheckedSilently(true);
    // Switching the second toggle on first switches the first one off, which gives "off on". The
    // second click finds it already on and must change and announce nothing.
    toggles[1].OnClick();
    toggles[1].OnClick();
    EXPECT_EQ(heard.join(' '), "off on");
    EXPECT_TRUE(!toggles[0].IsChecked() && toggles[1].IsChecked());
}

TEST_F(Widgets, AnAnchorFollowsATargetInAnotherBranch) {
    QQuickItem* target = AddItem({5, 5, 20, 10}, AddItem({100, 200, 50, 50}))->Item();
    SceneObject* follower = AddItem({0, 0, 1, 1});
    follower->AddComponent<Anchor>()->Surround(target, 2);
    // Moved only after Surround, so a place taken once would be wrong. The target now starts at
    // 100 + 15 and 200 + 5, and the margin of 2 on each side gives 113, 203, 24 by 14.
    target->setX(15);
    RunFrames(1);
    EXPECT_EQ(QRectF(follower->Item()->position(), follower->Item()->size()), QRectF(113, 203, 24, 14));
}

}  // namespace
