// The flight through a wormhole. Data x is its opacity; as y falls to 0 the light ahead floods it.
VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec3 vLocal;
VARYING vec3 vWorld;
VARYING vec3 vNormal;
VARYING vec4 vData;

void MAIN()
{
    float radius = length(vLocal.xy) * 7.0 + 0.001;
    float turn = atan(vLocal.y, vLocal.x) / 6.2832;
    float depth = 0.2 / radius;
    vec4 wall = texture(grain, vec2(turn + depth * 0.16 + time * 0.02, depth * 0.5 + time * 0.22));
    float streak = texture(grain, vec2(turn * 16.0, depth * 0.3 + time * 0.12)).b;

    vec3 color = vec3(0.03, 0.04, 0.13) + vec3(0.36, 0.17, 0.75) * smoothstep(0.35, 0.9, wall.r)
               + vec3(0.1, 0.6, 0.75) * smoothstep(0.5, 0.9, wall.g);
    color += vec3(0.7, 0.9, 1.0) * smoothstep(0.68, 0.95, streak) * 0.55;
    color = mix(vec3(0.1, 0.2, 0.6), color, smoothstep(0.0, 0.4, radius));
    color += vec3(0.7, 0.9, 1.0) * exp(-radius * (0.15 + 9.0 * vData.y * vData.y)) * 1.2;
    FRAGCOLOR = vec4(color * vData.x, 1.0);
}
