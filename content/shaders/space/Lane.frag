// A lane of the space map: a fine bright core in a soft glow, whole or in dashes.
VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec3 vLocal;
VARYING vec3 vWorld;
VARYING vec3 vNormal;
VARYING vec4 vData;

void MAIN()
{
    float across = 1.0 - abs(vUv.y * 2.0 - 1.0);
    float dash = mix(1.0, smoothstep(0.16, 0.24, abs(fract(vUv.x) - 0.5)), dashed);
    float light = (across * across * 0.3 + smoothstep(0.72, 0.92, across) * 0.75) * dash;
    FRAGCOLOR = vec4(pow(tint.rgb, vec3(0.4545)) * light, 0.0);
}
