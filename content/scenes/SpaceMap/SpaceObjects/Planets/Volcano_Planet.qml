import Starstead

PlanetGlobe {
    surface: "Materials/Space/VolcanoSurface"
    air: "#ff5a2a"
}
