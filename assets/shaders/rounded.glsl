varying vec3 vPoint;
varying vec3 vNormal;

#ifdef VERTEX
void main() {
    vPoint = place();
    vNormal = worldNormal();
    // Away from its origin the shape counts as nearer than it is, so a cue lies over a rail that it would cut.
    float pull = min(min(4.0 * length(position), 0.22), 0.5 * gl_Position.w);
    gl_Position = viewProjection * vec4(vPoint + towardEye(vPoint) * pull, 1.0);
}
#else
void main() {
    vec3 normal = normalize(vNormal);
    float facing = dot(normal, towardEye(vPoint));
    // On a round shape this grows evenly with the distance from the outline, so it tells how much of a pixel is covered.
    float inside = facing * abs(facing);
    float covered = min(inside / max(fwidth(inside), 1e-6), 1.0);
    if (covered <= 0.0) discard;
    gl_FragColor = underLamp(vPoint, normal) * covered;
}
#endif
