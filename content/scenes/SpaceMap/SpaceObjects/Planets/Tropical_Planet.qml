import Starstead

PlanetGlobe {
    surface: "Materials/Space/TropicalSurface"
    air: "#5fc4ff"
}
