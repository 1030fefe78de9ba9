// The usual vertex shader. A fragment shader that goes with it declares the same varyings.
// COLOR arrives already multiplied by the instance's colour.
VARYING vec4 vColor;   // the vertex colour times the renderer's
VARYING vec2 vUv;
VARYING vec3 vLocal;   // the position in the mesh
VARYING vec3 vWorld;
VARYING vec3 vNormal;  // in the world, not normalised
VARYING vec4 vData;    // the renderer's shaderData

void MAIN()
{
    vColor = COLOR;
    vUv = UV0;
    vLocal = VERTEX;
    vWorld = (INSTANCE_MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz;
    vNormal = mat3(INSTANCE_MODEL_MATRIX) * NORMAL;
    vData = INSTANCE_DATA;
    POSITION = INSTANCE_MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
