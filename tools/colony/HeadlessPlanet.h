#pragma once

class GameWorld;

/// The planet's rules in an otherwise empty scene, for tests and benchmarks.
namespace HeadlessPlanet {

/// Adds the managers that the rules read: the save, the clock, research bonuses and modifier effects.
void AddManagers();
/// A world without a view.
GameWorld& CreateWorld();
/// Loads the current planet of the save and replays what is due, in frames that take no time: no live tick
/// has run yet.
GameWorld& Load();

}  // namespace HeadlessPlanet
