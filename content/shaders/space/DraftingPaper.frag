// The blue, squared paper behind a blueprint.
VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec3 vLocal;
VARYING vec3 vWorld;
VARYING vec3 vNormal;
VARYING vec4 vData;

float Grid(vec2 point)
{
    vec2 line = abs(fract(point) - 0.5) / fwidth(point);
    return 1.0 - min(min(line.x, line.y), 1.0);
}

void MAIN()
{
    float light = exp(-length(vLocal.xy) * 5.0);
    vec3 color = mix(vec3(0.02, 0.06, 0.16), vec3(0.07, 0.3, 0.6), light);
    color += vec3(0.3, 0.6, 0.9) * (Grid(vLocal.xy * 100.0) * 0.1 + Grid(vLocal.xy * 20.0) * 0.22) * (0.3 + light);
    FRAGCOLOR = vec4(color, 1.0);
}
