// For meshes whose colours hold their light. It leaves the fragment shader nothing to compute.
VARYING vec4 vColor;

void MAIN()
{
    vec3 world = (INSTANCE_MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz;
    float ripple = sin(time * 1.3 + world.x * 0.9 + sin(world.z * 0.7) * 2.0) * sin(time * 0.8 + world.z * 1.1);
    vec3 color = COLOR.rgb * (1.0 + UV0.y * ripple * 0.09);
    vec3 grey = vec3(0.14, 0.18, 0.26) + dot(color, vec3(0.2, 0.36, 0.08));
    vColor = vec4(mix(color, grey, greyness), COLOR.a);
    POSITION = INSTANCE_MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
