VARYING vec2 vGround;
VARYING vec2 vMask;

void MAIN()
{
    // Each instance is a rectangle of the ground below the layer, its corners in INSTANCE_DATA; they are picked
    // as they are, so that neighbours meet without a seam. The layer floats above the trees, where the sight line
    // to that ground crosses it, and is patterned by that ground, so that on the screen an opening lies round its
    // region and not beyond it.
    vec2 ground = vec2(VERTEX.x < 0.0 ? INSTANCE_DATA.x : INSTANCE_DATA.z,
                       VERTEX.z < 0.0 ? INSTANCE_DATA.y : INSTANCE_DATA.w);
    float height = (INSTANCE_MODEL_MATRIX * vec4(0.0, 0.0, 0.0, 1.0)).y;
    vec2 layer = mix(CAMERA_POSITION.xz, ground, (CAMERA_POSITION.y - height) / (CAMERA_POSITION.y - patternHeight));
    vGround = ground;
    vMask = (ground - area.xy) / area.zw;
    POSITION = VIEWPROJECTION_MATRIX * vec4(layer.x, height, layer.y, 1.0);
}
