import QtQuick
import Starstead

// The glow round a planet.
BlendedMaterial {

    fragmentShader: shader("space/Atmosphere.frag")
}
