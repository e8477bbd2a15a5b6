#ifdef VERTEX
void main() { place(); }
#else
void main() { gl_FragColor = vec4(0.0); }
#endif
