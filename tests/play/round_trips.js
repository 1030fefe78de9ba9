// Going from place to place leaves no objects behind.
include("lib/round_trips.js");

expectNoGrowthInRoundTrips(3);
