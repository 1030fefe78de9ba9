// A fine ring at the edge of a quad. Data: its width, its number of dashes, and turns a second.
VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec3 vLocal;
VARYING vec3 vWorld;
VARYING vec3 vNormal;
VARYING vec4 vData;

void MAIN()
{
    vec2 point = (vUv - 0.5) * 2.0;
    float radius = length(point);
    float blur = fwidth(radius);
    float band = 1.0 - smoothstep(vData.x - blur, vData.x + blur, abs(radius - 0.92));
    float turn = atan(point.y, point.x) / 6.2832 + time * vData.z;
    float dash = vData.y > 0.0 ? smoothstep(0.12, 0.16, abs(fract(turn * vData.y) - 0.5)) : 1.0;
    float alpha = vColor.a * band * dash;
    FRAGCOLOR = vec4(vColor.rgb * alpha, alpha);
}
