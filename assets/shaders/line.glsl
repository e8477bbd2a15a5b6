#ifdef VERTEX
void main() { place(); }
#else
// The strip is three times as wide as the line. A dark halo keeps the line legible on any cloth.
void main() {
    float across = (vUv.y - 0.5) * 6.0;
    float pixel = length(vec2(dFdx(across), dFdy(across)));
    float core = clamp(0.5 + (1.0 - abs(across)) / pixel, 0.0, 1.0);
    float halo = 0.3 * smoothstep(3.0, 0.5, abs(across));
    gl_FragColor = mix(vec4(0.0, 0.0, 0.0, halo * vColor.a), vColor, core);
}
#endif
