#pragma once

#include <QString>

class LandscapeTile;

/// What the screen reader tells of a region.
namespace RegionSpeech {

/// What stands on the region, then where it lies from the colony base.
QString Describe(const LandscapeTile& region);
/// Where the region lies from the base, as steps of the arrow keys: "2 right, 1 up". Empty for the base.
QString Place(const LandscapeTile& region);
/// The base first, then ring by ring outwards, each ring from the top round to the right.
int ReadingOrder(const LandscapeTile& region);
/// A building site and a building with a problem can be told by ear before a word is spoken.
void PlayCue(const LandscapeTile& region);

}  // namespace RegionSpeech
