// A round, soft spot on a quad.
VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec3 vLocal;
VARYING vec3 vWorld;
VARYING vec3 vNormal;
VARYING vec4 vData;

void MAIN()
{
    float inside = max(0.0, 1.0 - length(vUv - 0.5) * 2.0);
    float alpha = vColor.a * mix(smoothstep(0.0, 0.6, inside), inside * inside * 1.6, additive);
    FRAGCOLOR = vec4(vColor.rgb * alpha, alpha * (1.0 - additive));
}
