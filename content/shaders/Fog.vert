VARYING vec2 vGround;
VARYING vec2 vMask;

void MAIN()
{
    vGround = (INSTANCE_MODEL_MATRIX * vec4(VERTEX, 1.0)).xz;
    vMask = (vGround - INSTANCE_DATA.xy) / INSTANCE_DATA.zw;
    POSITION = INSTANCE_MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
