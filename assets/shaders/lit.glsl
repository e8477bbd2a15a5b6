varying vec3 vPoint;
varying vec3 vNormal;

#ifdef VERTEX
void main() {
    vPoint = place();
    vNormal = worldNormal();
}
#else
void main() { gl_FragColor = underLamp(vPoint, normalize(vNormal)); }
#endif
