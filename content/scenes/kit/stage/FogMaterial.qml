import QtQuick
import QtQuick3D
import Starstead

// The cloud of a FogOfWar, between the colours of its sunny and its shaded side.
BlendedMaterial {
    property vector3d light
    property vector3d shade
    property real cover: 0
    /// The ground that the mask covers: x, z, width and depth.
    property vector4d area
    /// The height of the ground whose pattern the cloud takes.
    property real patternHeight
    property TextureInput mask: TextureInput {
        texture: Texture {
            textureData: FogMask {
            }
            tilingModeHorizontal: Texture.ClampToEdge
            tilingModeVertical: Texture.ClampToEdge
        }
    }
    property TextureInput clouds: TextureInput {
        texture: Texture {
            textureData: CloudTexture {
            }
        }
    }

    order: -50
    fragmentShader: shader("Fog.frag")
    vertexShader: shader("Fog.vert")
}
