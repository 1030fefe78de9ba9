// A planet with continents, ice caps, drifting clouds and a bright rim. The renderer's data x is its seed.
VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec3 vLocal;
VARYING vec3 vWorld;
VARYING vec3 vNormal;
VARYING vec4 vData;

float Hash(vec3 p)
{
    p = fract(p * 0.1031);
    p += dot(p, p.zyx + 31.32);
    return fract((p.x + p.y) * p.z);
}

float Noise(vec3 p)
{
    vec3 cell = floor(p);
    vec3 f = smoothstep(0.0, 1.0, fract(p));
    vec2 e = vec2(0.0, 1.0);
    return mix(mix(mix(Hash(cell), Hash(cell + e.yxx), f.x), mix(Hash(cell + e.xyx), Hash(cell + e.yyx), f.x), f.y),
               mix(mix(Hash(cell + e.xxy), Hash(cell + e.yxy), f.x), mix(Hash(cell + e.xyy), Hash(cell + e.yyy), f.x), f.y),
               f.z);
}

float Terrain(vec3 p)
{
    return Noise(p) * 0.6 + Noise(p * 2.3) * 0.27 + Noise(p * 5.1) * 0.13;
}

float Above(float level, float value)
{
    return smoothstep(level - 0.008, level + 0.008, value);
}

// Colour properties arrive linear, and the stage draws without tone mapping.
vec3 Shown(vec4 color)
{
    return pow(color.rgb, vec3(0.4545));
}

void MAIN()
{
    vec3 point = normalize(vLocal);
    float height = Terrain(point * 1.9 + 20.0 + vData.x * 3.7);
    float land = Above(seaLevel, height);
    vec3 sea = mix(Shown(deeps), Shown(shallows), smoothstep(seaLevel - 0.1, seaLevel, height));
    vec3 ground = mix(Shown(coast), Shown(lowland), Above(seaLevel + 0.025, height));
    ground = mix(ground, Shown(highland), Above(seaLevel + 0.14, height));
    vec3 color = mix(sea, ground, land);
    color = mix(color, vec3(0.95, 0.98, 1.0), Above(1.0 - caps, abs(point.y) + (height - 0.5) * 0.4));

    float vapour = Terrain(point * vec3(2.0, 4.6, 2.0) + vec3(time * 0.02 + 50.0, 50.0, vData.x));
    float cloud = smoothstep(0.76 - cloudiness * 0.2, 0.82 - cloudiness * 0.2, vapour) * 0.88;
    color = mix(color, Shown(clouds), cloud);

    vec3 normal = normalize(vNormal);
    float sun = smoothstep(-0.3, 0.65, dot(normal, normalize(vec3(-0.62, 0.42, -0.66))));
    vec3 light = mix(vec3(0.17, 0.22, 0.38), vec3(1.08, 1.03, 0.95), sun);
    color *= mix(light, vec3(1.1), molten * (1.0 - land) * (1.0 - cloud));
    float rim = pow(1.0 - max(0.0, dot(normal, normalize(CAMERA_POSITION - vWorld))), 2.6);
    FRAGCOLOR = vec4(mix(color, Shown(air), rim * (0.25 + 0.6 * sun)), 1.0);
}
