import QtQuick
import QtQuick3D
import Starstead

// The inside of a wormhole.
MeshMaterial {
    property TextureInput noise: TextureInput { texture: Texture { textureData: NoiseTexture {} } }
    fragmentShader: shader("space/Tunnel.frag")
}
