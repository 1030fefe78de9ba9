// The mining beam: a white core in the renderer's colour, with pulses running along it.
VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec3 vLocal;
VARYING vec3 vWorld;
VARYING vec3 vNormal;
VARYING vec4 vData;

void MAIN()
{
    float across = 1.0 - abs(vUv.y * 2.0 - 1.0);
    float pulse = 0.8 + 0.2 * sin(vUv.x * 6.2832);
    FRAGCOLOR = vec4((vColor.rgb * across * across * 1.4 + smoothstep(0.7, 0.95, across)) * pulse, 0.0);
}
