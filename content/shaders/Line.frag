// A band with soft sides, whole or in dashes.
VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec3 vLocal;
VARYING vec3 vWorld;
VARYING vec3 vNormal;
VARYING vec4 vData;

void MAIN()
{
    float across = 1.0 - abs(vUv.y * 2.0 - 1.0);
    float dash = mix(1.0, smoothstep(0.2, 0.3, abs(fract(vUv.x) - 0.5)), dashed);
    float alpha = vColor.a * across * across * 1.5 * dash;
    FRAGCOLOR = vec4(vColor.rgb * alpha, 0.0);
}
