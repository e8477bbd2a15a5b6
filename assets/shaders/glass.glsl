#ifdef VERTEX
void main() { place(); }
#else
void main() {
    float radius = length(vUv - 0.5) * 2.4; // the square is 1.2 times as wide as the sphere
    float rim = 1.0 - coverage(radius - 0.87);
    float body = tint.a * (0.45 + gloss * radius * radius);
    float halo = 0.3 * smoothstep(1.2, 0.95, radius);
    gl_FragColor = mix(vec4(0.0, 0.0, 0.0, halo), vec4(tint.rgb, 1.0) * mix(body, 0.95, rim), coverage(radius - 1.0));
}
#endif
