#ifdef VERTEX
void main() {
    vUv = position.xz + 0.5;
    gl_Position = vec4(position.xz * 2.0, 0.0, 1.0);
}
#else
uniform float opacity;
void main() { gl_FragColor = texture2D(picture, vUv) * opacity; }
#endif
