import QtQuick
import QtQuick3D
import Starstead

// Stars and a nebula.
MeshMaterial {
    property TextureInput grain: TextureInput {
        texture: Texture {
            textureData: NoiseTexture {
            }
        }
    }
    fragmentShader: shader("space/Sky.frag")
}
