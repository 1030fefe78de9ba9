/*
 * Compares each segment's index with the value: 2 lights segments 0 and 1, zero lights none, and a
 * value beyond the row lights them all.
 */
#include "space/widgets/RatingBar.h"

#include "platform/widgets/Sprite.h"

void RatingBar::Show(int value) {
    for (int index = 0; Sprite * segment : m_Segments) {
        segment->SetSpriteName(index++ < value ? "button_small_normal" : "button_small_disabled");
    }
}
