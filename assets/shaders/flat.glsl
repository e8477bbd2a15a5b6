#ifdef VERTEX
void main() { place(); }
#else
void main() { gl_FragColor = surfaceColor(); }
#endif
