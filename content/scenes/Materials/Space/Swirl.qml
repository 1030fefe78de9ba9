import QtQuick
import QtQuick3D
import Starstead

// A wormhole, or the rift of a warp.
BlendedMaterial {
    property TextureInput grain: TextureInput {
        texture: Texture {
            textureData: NoiseTexture {
            }
        }
    }
    order: 4
    fragmentShader: shader("space/Swirl.frag")
}
