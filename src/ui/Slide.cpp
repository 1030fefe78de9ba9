/*
 * Moves a panel vertically, either at once or by a tween that starts from its present offset, so
 * turning round causes no jump.
 */
#include "ui/Slide.h"

#include "platform/widgets/Placement.h"
#include "platform/widgets/Tween.h"

void Slide(TweenPosition& tween, TweenPosition& opposite, float height) {
    opposite.Stop();
    tween.from = QVector3D(Placement::Offset(tween.Object()->Item()));
    tween.to = {0, height, 0};
    tween.Restart();
}

void PlaceForSlide(const TweenPosition& tween, float height) {
    Placement::SetOffset(tween.Object()->Item(), {0, height});
}
