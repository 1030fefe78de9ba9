VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec3 vLocal;
VARYING vec3 vWorld;
VARYING vec3 vNormal;
VARYING vec4 vData;

void MAIN()
{
    float shade = dot(vColor.rgb, vec3(0.3, 0.5, 0.2));
    float lines = 0.9 + 0.1 * sin(vWorld.y * 9.0 - time * 5.0);
    float sweep = smoothstep(0.9, 1.0, fract(vWorld.y * 0.06 - time * 0.4));
    vec3 color = mix(vec3(0.0, 0.3, 0.66), vec3(0.7, 1.0, 1.0), smoothstep(0.35, 0.95, shade)) * lines + sweep * 0.3;
    FRAGCOLOR = vec4(color, 1.0) * 0.88;
}
