VARYING vec2 vGround;
VARYING vec2 vMask;

void MAIN()
{
    float density = max(texture(mask, vMask).r, cover);
    vec2 cloud = texture(clouds, vGround / 170.0 + time * vec2(0.0022, -0.0011)).rg;
    // High billows reach furthest into an opening, which gives it a scalloped edge.
    float reach = density * (0.5 + cloud.r);
    float alpha = max(smoothstep(0.5, 0.64, reach), smoothstep(0.75, 1.0, density));
    float shadow = smoothstep(0.15, 0.6, reach) * 0.45;
    vec3 color = mix(shade, light, cloud.g + (1.0 - density) * 0.6);
    FRAGCOLOR = mix(vec4(shade * 0.6, 1.0) * shadow, vec4(color, 1.0), alpha);
}
