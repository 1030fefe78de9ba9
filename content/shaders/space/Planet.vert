// As the usual vertex shader, but a planet lies deeper than it looks, so that the ship flies over it and not
// through it.
VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec3 vLocal;
VARYING vec3 vWorld;
VARYING vec3 vNormal;
VARYING vec4 vData;

void MAIN()
{
    vColor = COLOR;
    vUv = UV0;
    vLocal = VERTEX;
    vWorld = (INSTANCE_MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz;
    vNormal = mat3(INSTANCE_MODEL_MATRIX) * NORMAL;
    vData = INSTANCE_DATA;
    POSITION = VIEWPROJECTION_MATRIX * vec4(vWorld + normalize(vWorld - CAMERA_POSITION) * 6.0, 1.0);
}
