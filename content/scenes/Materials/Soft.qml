import QtQuick
import Starstead

// A soft round spot on a quad: snow, mist and shadows.
BlendedMaterial {
    order: 5
    fragmentShader: shader("Spot.frag")
}
