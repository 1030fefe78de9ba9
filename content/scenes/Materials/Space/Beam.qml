import QtQuick
import Starstead

// The mining beam.
BlendedMaterial {
    order: 20
    fragmentShader: shader("space/Beam.frag")
}
