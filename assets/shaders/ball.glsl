// A sphere on one square that faces the camera: round at any size, with a smooth edge and no multisampling.
#ifdef VERTEX
void main() { place(); }
#else
uniform mat4 toBall;
uniform vec4 pictureArea;
uniform vec4 bounce;

vec3 paintAt(vec3 spot) {
    vec2 middle = pictureArea.xy + 0.5 * pictureArea.zw;
    vec2 offset = 0.5 * pictureArea.zw * spot.xz;
    // Both halves are fetched: a jump in the coordinates at the seam would pick the wrong mipmap there.
    vec3 above = texture2D(picture, middle + offset * vec2(1.0, -1.0), -0.5).rgb;
    vec3 below = texture2D(picture, middle - offset, -0.5).rgb;
    return spot.y > 0.0 ? above : below;
}

void main() {
    vec2 onSquare = (vUv - 0.5) * vec2(2.4, -2.4); // the square is 1.2 times as wide as the sphere
    float radius = length(onSquare);
    float covered = coverage(radius - 1.0);
    onSquare /= max(radius, 1.0);
    float facing = sqrt(max(1.0 - radius * radius, 0.0));
    vec3 normal = normalize((model * vec4(onSquare.x, facing, onSquare.y, 0.0)).xyz);
    vec3 paint = paintAt((toBall * vec4(normal, 0.0)).xyz) * tint.rgb;
    if (covered <= 0.0) discard;

    vec3 centre = model[3].xyz;
    vec3 toEye = towardEye(centre);
    vec3 toLamp = normalize(lamp.xyz - centre);
    vec3 mirrored = 2.0 * facing * normal - toEye;
    float grazing = (1.0 - facing) * (1.0 - facing);

    float light = 0.2 + 0.56 * smoothstep(-0.6, 0.9, dot(normal, toLamp)) + 0.32 * facing;
    vec3 shade = paint * (light + 0.3 * bounce.rgb * max(-normal.y, 0.0));
    shade = mix(shade, bounce.rgb * 0.55, 0.55 * grazing * smoothstep(0.1, -0.4, mirrored.y));
    // The highlight leans toward the viewer, so that it never slips off the top of a ball seen from low down.
    float lampInMirror = dot(mirrored, normalize(toLamp + 0.45 * normalize(model[2].xyz) - 0.4 * normalize(model[0].xyz) + 0.3 * toEye));
    shade += 0.16 * smoothstep(0.55, 1.0, lampInMirror) + 0.85 * gloss * smoothstep(0.94, 0.985, lampInMirror);

    // Below the ground the lamp does not reach.
    vec2 beyond = step(ground.xy + 0.12, abs(centre.xz));
    float sunk = smoothstep(0.035, -0.07, centre.y) * (1.0 - max(beyond.x, beyond.y));
    gl_FragColor = vec4(shade * (1.0 - 0.85 * sunk), 1.0) * covered;
}
#endif
