// Stars and a nebula on planes at different depths behind the map, so that they slide apart as the
// camera moves. The renderer's colour is the nebula's first; its data is the second, and a seed in w.
VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec3 vLocal;
VARYING vec3 vWorld;
VARYING vec3 vNormal;
VARYING vec4 vData;

vec3 Hash(vec2 cell)
{
    vec3 p = fract(cell.xyx * vec3(0.1031, 0.1030, 0.0973));
    p += dot(p, p.yxz + 33.33);
    return fract((p.xxy + p.yzz) * p.zyx);
}

// One star in each cell of the plane, most of them faint.
vec3 Stars(vec2 plane, float size)
{
    vec3 chance = Hash(floor(plane));
    vec2 away = fract(plane) - 0.15 - chance.xy * 0.7;
    float glow = max(0.0, 1.0 - dot(away, away) / (size * size * (0.35 + chance.z)));
    float strength = chance.z * chance.z * chance.z + 0.1;
    return mix(vec3(0.7, 0.82, 1.0), vec3(1.0, 0.9, 0.78), chance.x) * glow * glow * strength;
}

void MAIN()
{
    vec2 screen = vLocal.xy;
    vec2 eye = CAMERA_POSITION.xy;
    vec4 far = texture(grain, screen * 1.5 + eye * 0.0009 + vData.w);
    vec4 near = texture(grain, screen * 2.3 + eye * 0.0022 + far.ba * 0.07 - vData.w);

    float first = smoothstep(0.36, 0.95, far.r) * (0.45 + near.g);
    float second = smoothstep(0.42, 0.98, near.r) * (0.4 + far.g);
    vec3 color = vec3(0.024, 0.038, 0.085) + (vColor.rgb * first + vData.rgb * second) * 0.55;
    color *= 1.0 - 0.45 * smoothstep(0.52, 0.8, near.b);

    color += Stars(screen * 150.0 + eye * 0.07, 0.085) * 0.8;
    color += Stars(screen * 52.0 + eye * 0.075 + 31.0, 0.045) * (1.15 + 0.25 * sin(time * 1.3 + far.a * 60.0));
    FRAGCOLOR = vec4(color, 1.0);
}
