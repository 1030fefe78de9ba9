// The air round a planet, on a quad that faces the camera. Data x is the planet's share of the quad.
VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec3 vLocal;
VARYING vec3 vWorld;
VARYING vec3 vNormal;
VARYING vec4 vData;

void MAIN()
{
    vec2 point = (vUv - 0.5) * 2.0;
    float outside = clamp((1.0 - length(point)) / (1.0 - vData.x), 0.0, 1.0);
    float sun = 0.62 + 0.38 * dot(normalize(point), vec2(-0.8, 0.6));
    float limb = smoothstep(vData.x * 0.86, vData.x, length(point));
    FRAGCOLOR = vec4(vColor.rgb * vColor.a * outside * outside * outside * limb * limb * sun, 0.0);
}
