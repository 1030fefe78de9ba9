import Starstead

PlanetGlobe {
    surface: "Materials/Space/DesertSurface"
    air: "#ffa860"
}
