// A vortex on a quad: arms in the renderer's colour wind into a dark eye. Data x is its speed.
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
    float turn = atan(point.y, point.x) / 6.2832 + log(radius + 0.02) * 0.55 + time * vData.x;
    float wisps = texture(grain, vec2(turn, radius * 0.3 + time * 0.03)).r;
    float arms = (0.55 + 0.45 * sin(turn * 6.2832 * 3.0)) * wisps * 1.25 + 0.1;
    float body = smoothstep(1.0, 0.25, radius) * smoothstep(0.12, 0.3, radius);
    float lip = exp(-pow((radius - 0.27) * 14.0, 2.0));
    vec3 color = vColor.rgb * arms * body * 1.35 + vec3(0.9, 0.95, 1.0) * (lip * 0.45 + pow(arms * body * 0.62, 3.0));
    FRAGCOLOR = vec4(color, smoothstep(0.5, 0.15, radius) * 0.92) * vColor.a;
}
