import Starstead

PlanetGlobe {
    surface: "Materials/Space/IceSurface"
    air: "#9fdcff"
}
