VARYING vec2 vGround;
VARYING vec2 vMask;

void MAIN()
{
    float density = max(texture(mask, vMask).r, cover);
    vec3 cloud = texture(clouds, vGround / 150.0 + time * vec2(0.0022, -0.0011)).rgb;
    // High billows reach furthest into an opening, which gives it a scalloped edge.
    float alpha = smoothstep(0.55, 1.0, density * (0.72 + cloud.r * 0.75));
    alpha = max(alpha, smoothstep(0.85, 1.0, density));
    vec3 color = mix(shade.rgb, light.rgb, cloud.g * 0.9 + cloud.r * 0.3);
    FRAGCOLOR = vec4(color, 1.0) * alpha;
}
