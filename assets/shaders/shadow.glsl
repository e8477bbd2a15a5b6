varying vec3 vSpot; // x and z on the ground, and how squarely the surface faces the light

#ifdef VERTEX
const vec3 fall = vec3(0.12, -1.0, -0.42);

void main() {
    vec3 point = place();
    point += fall * (point.y - 0.001);
    vSpot = vec3(point.xz, abs(dot(worldNormal(), normalize(fall))));
    gl_Position = viewProjection * vec4(point, 1.0);
}
#else
void main() {
    vec2 inside = smoothstep(0.0, 0.02, ground.xy - abs(vSpot.xy));
    gl_FragColor = vec4(0.0, 0.0, 0.0, 0.26 * texture2D(picture, vUv, 2.0).a * vSpot.z * vSpot.z * inside.x * inside.y);
}
#endif
