import QtQuick
import QtQuick3D
import Starstead

// The inside of a wormhole.
MeshMaterial {
    property TextureInput grain: TextureInput {
        texture: Texture {
            textureData: NoiseTexture {
            }
        }
    }
    fragmentShader: shader("space/Tunnel.frag")
}
