#pragma once

#include <QString>

class LandscapeTile;

/// What the screen reader tells of a region.
namespace RegionSpeech {

QString Describe(const LandscapeTile& region);
/// A building site and a building with a problem can be told by ear before a word is spoken.
void PlayCue(const LandscapeTile& region);

}  // namespace RegionSpeech
