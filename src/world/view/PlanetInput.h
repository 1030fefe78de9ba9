#pragma once

#include <QVector2D>

#include "platform/scene/Component.h"

class LandscapeTile;
class PlanetCamera;
struct Gesture;

/// Turns the gestures made on the planet into panning, zooming, selecting, linking and the offer to demolish.
class PlanetInput : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(PlanetCamera, m_Camera)

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    /// With the screen reader one finger belongs to the reader.
    static int GetRequiredPanTouchCount();
    bool TakesInput() const;
    LandscapeTile* GetLandscapeTileUnderMouse(QVector2D screen) const;

    void OnTap(const Gesture& gesture);
    void ReturnToBase();
    /// The reader's key for the centre: the focus goes to the base on the map, and no menu opens.
    void FocusBase();
    void OnSwipe(const Gesture& gesture);
    void OnPinch(const Gesture& gesture);
    void OnLongTapStart(const Gesture& gesture);
    void OnLongTapEnd(const Gesture& gesture);

    /// Set by a gesture with too many fingers, so that the last finger of a pinch does not pan.
    bool m_WaitForFingersOffScreen = false;
    bool m_LongTapActive = false;
};
