#pragma once

class TweenPosition;

/// Lets a panel slide up or down, from wherever it is now to `height` above its laid-out place. The tween for
/// the other direction is halted, so a slide can be turned round half way.
void Slide(TweenPosition& tween, TweenPosition& opposite, float height);

/// Puts the tween's panel at `height` above its laid-out place.
void PlaceForSlide(const TweenPosition& tween, float height);
