#include "ui/overlays/OverlayPieces.h"

#include <QQuickItem>
#include <QQuickWindow>

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "platform/device/Display.h"
#include "platform/text/Localization.h"
#include "platform/widgets/AnimatedText.h"
#include "platform/widgets/Label.h"
#include "tutorials/highlight/TargetPlace.h"

namespace {

constexpr float LEVEL_LINE_DELAY = 0.5f;
/// How wide an object of the world is taken to be, as wide as the task line takes it, and how near the best
/// place for the hint is near enough.
constexpr qreal WORLD_OBJECT_WIDTH = 72;
constexpr qreal STEADY = 12;

struct LevelLine {
    const char* m_Key;
    QColor m_Color;
};

const std::map<int, LevelLine> LEVEL_LINES = {
    {2, {"@B_SuperiorLevel", QColor::fromRgbF(0.3146f, 0.9725f, 0.3529f)}},
    {3, {"@B_RareLevel", QColor::fromRgbF(0, 0.776f, 1)}},
    {4, {"@B_EpicLevel", QColor::fromRgbF(0.9176f, 0, 1)}},
};

Task PlayUpgrade(AnimatedText* headLabel, AnimatedText* levelLabel, int level) {
    co_await NextFrame();
    QString levelName;
    if (const auto line = LEVEL_LINES.find(level); line != LEVEL_LINES.end()) {
        levelName = Localization::Get(line->second.m_Key);
        levelLabel->SetColor(line->second.m_Color);
    }
    const QString levelLine = Localization::ToUpper(levelName);
    const QString headLine = Localization::Get("@B_NewBuildingLevel");
    headLabel->Play(headLine);
    Ormlyn_AccessibilityManager::PauseAccessibility(false);
    // Capitals are for the eye; a voice may spell them out.
    Ormlyn_AccessibilityManager::Say(headLine + " " + levelName);
    co_await Seconds(LEVEL_LINE_DELAY);
    levelLabel->Play(levelLine);
}

}  // namespace

void OverlayPieces::OnCreate() {
    Display::OnResized.Subscribe(this, &OverlayPieces::RefreshBlur);
}

/// Where no place leaves everything in view, the signs of the world too, the hint gives way: the guide's
/// arrow and task line say what to tap.
void OverlayPieces::OnLateFrame() {
    if (Label* hint = m_TextLabel.get(); hint && hint->IsActive()) {
        const bool isClear = StepAside(*hint, WORLD_OBJECT_WIDTH, STEADY, true);
        if (hint->property("givesWay").toBool() == isClear) {
            hint->setProperty("givesWay", !isClear);
        }
    }
}

void OverlayPieces::Blur(bool show) {
    m_BlurTask.Stop();
    m_BlurEffectFast->SetActive(show);
    m_BlurEffectFast->GetHost()->setProperty("live", show);
    m_BlurTask = StartTask(FreezeBlur(1));
}

/// A still of the old size would be stretched over the new one. Screens that follow the orientation in code
/// hear of it a frame later, so the picture follows the scene for two frames more.
void OverlayPieces::RefreshBlur() {
    if (m_BlurEffectFast->IsActiveSelf()) {
        m_BlurTask.Stop();
        m_BlurEffectFast->GetHost()->setProperty("live", true);
        m_BlurTask = StartTask(FreezeBlur(3));
    }
}

/// The still is the first picture that the window draws once the scene has been followed for that many
/// frames, this one among them, and a window that draws on demand may not draw for many frames more. Until it
/// has drawn, the blur stays live, and what lies beneath it goes on drawing.
Task OverlayPieces::FreezeBlur(int frames) {
    disconnect(m_StillDrawn);
    for (int frame = 1; frame < frames; ++frame) {
        co_await NextFrame();
    }
    QQuickWindow* window = m_BlurEffectFast->Item() ? m_BlurEffectFast->Item()->window() : nullptr;
    m_HasDrawnStill = !window;
    if (window) {
        m_StillDrawn = connect(
            window, &QQuickWindow::beforeSynchronizing, this, [this] { m_HasDrawnStill = true; },
            Qt::DirectConnection);
    }
    while (!m_HasDrawnStill) {
        co_await NextFrame();
    }
    disconnect(m_StillDrawn);
    m_BlurEffectFast->GetHost()->setProperty("live", false);
}

void OverlayPieces::PlayLater(AnimatedText* label, const QString& text, float delay) {
    StartTask(PlayAfter(label, text, delay));
}

Task OverlayPieces::PlayAfter(AnimatedText* label, QString text, float delay) {
    co_await Seconds(delay);
    label->Play(text);
}

void OverlayPieces::AnnounceUpgrade(int level) {
    StartTask(PlayUpgrade(m_BuildingUpgradeText, m_BuildingUpgradeLevelText, level));
}
