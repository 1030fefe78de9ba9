VARYING vec2 vGround;
VARYING vec2 vMask;

void MAIN()
{
    // The layer floats above the trees. It is patterned by the ground seen through it, so that on the screen
    // an opening lies round its region and not beyond it.
    vec3 world = (INSTANCE_MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz;
    vGround = mix(CAMERA_POSITION.xz, world.xz, (CAMERA_POSITION.y - 1.5) / (CAMERA_POSITION.y - world.y));
    vMask = (vGround - INSTANCE_DATA.xy) / INSTANCE_DATA.zw;
    POSITION = INSTANCE_MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
