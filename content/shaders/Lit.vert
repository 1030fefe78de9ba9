// Lights a model that turns. The sun keeps its place on the screen: upper left, a little in front.
VARYING vec4 vColor;

void MAIN()
{
    vec3 normal = normalize(mat3(VIEW_MATRIX) * (mat3(INSTANCE_MODEL_MATRIX) * NORMAL));
    // The stage's lens mirrors the picture, so +x is the left of the screen here.
    float sun = max(0.0, dot(normal, vec3(0.61, 0.36, 0.70)));
    vec3 light = vec3(0.60, 0.67, 0.79) * (0.86 + 0.14 * normal.y) * ambient + vec3(0.56, 0.45, 0.27) * sun;
    vColor = vec4(COLOR.rgb * tint * mix(light, vec3(1.0), UV0.x), COLOR.a);
    POSITION = INSTANCE_MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
