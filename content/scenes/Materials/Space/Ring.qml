import QtQuick
import Starstead

// A fine ring, whole or in dashes.
BlendedMaterial {
    order: 2
    fragmentShader: shader("space/Ring.frag")
}
