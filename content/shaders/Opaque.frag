VARYING vec4 vColor;

void MAIN()
{
    FRAGCOLOR = vec4(vColor.rgb, 1.0);
}
