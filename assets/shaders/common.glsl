// Put before every program, for both of its stages. Valid as OpenGL ES 2. Colours leave premultiplied.
#if defined(GL_ES) && defined(FRAGMENT)
#extension GL_OES_standard_derivatives : enable
precision highp float;
#endif

uniform mat4 viewProjection;
uniform mat4 model;
uniform vec4 tint;
uniform float gloss;
uniform vec4 eye; // a position (w = 1), or the direction toward an orthographic camera (w = 0)
uniform vec4 lamp;
uniform vec4 ground; // half its size along x and z

varying vec2 vUv;
varying vec4 vColor;

vec3 towardEye(vec3 point) { return normalize(eye.xyz - point * eye.w); }

#ifdef VERTEX
attribute vec3 position;
attribute vec3 normal;
attribute vec2 uv;
attribute vec4 color;

vec3 worldNormal() { return normalize((model * vec4(normal, 0.0)).xyz); }

// Does what every program does with a vertex, and gives its place in the world.
vec3 place() {
    vec4 world = model * vec4(position, 1.0);
    vUv = uv;
    vColor = color * tint;
    vColor.rgb *= vColor.a;
    gl_Position = viewProjection * world;
    return world.xyz;
}
#else
uniform sampler2D picture;

// A little sharper than the card would choose: the smoothing passes blur it again.
vec4 surfaceColor() { return texture2D(picture, vUv, -0.6) * vColor; }

// How much of this pixel lies where `distance` is negative.
float coverage(float distance) { return clamp(0.5 - distance / length(vec2(dFdx(distance), dFdy(distance))), 0.0, 1.0); }

vec4 underLamp(vec3 point, vec3 normal) {
    vec3 toLamp = normalize(lamp.xyz - point);
    vec3 toEye = towardEye(point);
    vec4 surface = surfaceColor();
    float diffuse = 0.46 + 0.06 * normal.y + 0.5 * max(dot(normal, toLamp), 0.0);
    float gleam = max(dot(normal, normalize(toLamp + toEye)), 0.0);
    float grazing = 1.0 - abs(dot(normal, toEye));
    gleam *= gleam;
    gleam *= gleam;
    gleam *= gleam;
    float highlight = 0.05 * gleam + 0.2 * pow(gleam, 8.0) + 0.1 * grazing * grazing * grazing * max(normal.y, 0.0);
    return vec4(surface.rgb * diffuse + gloss * highlight * surface.a, surface.a);
}
#endif
