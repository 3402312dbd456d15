/*
 * GLSL sources for three programs: instanced meshes with optional outline and lighting, a gradient
 * sky, and textured 2D with a shine. Each vertex stage hands its out variables to the fragment
 * stage by name, so both must change together. Attribute locations and uniform names are also
 * relied on by the renderer, where a misspelt uniform is silently ignored.
 */
#pragma once

// Shader sources without their #version line: the renderer prepends "330 core" on desktop and
// "300 es" with a precision line on phones, so the bodies keep to the common subset.
namespace plat::shaders {

inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProj;
uniform float uInflate;
uniform vec4 uST;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vec4 world = aModel * vec4(aPosition + aNormal * uInflate, 1.0);
    vWorld = world.xyz;
    vNormal = normalize(mat3(aModel) * aNormal);
    vUv = aUv * uST.xy + uST.zw;
    // The outline hull is one flat colour, whatever the mesh's vertex colours.
    vColor = uInflate > 0.0 ? vec4(1.0) : aColor;
    gl_Position = uViewProj * world;
}
)";

// Faces turned from the light get ambient only, as the dot product is clamped at 0. Lighting
// leaves alpha alone.
inline constexpr const char* kMeshFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform vec4 uColor;
uniform int uLit;
uniform int uUseTexture;
uniform sampler2D uTexture;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uFlat;
out vec4 fragColor;
void main() {
    vec4 base = uColor * vColor;
    if (uUseTexture != 0) base *= texture(uTexture, vUv);
    if (uLit != 0) {
        // Flat shading takes the face normal from the screen-space slope of the position, so a
        // welded mesh looks faceted without a vertex per corner. The cross is negated because
        // the view flips handedness; the face then points back at the viewer.
        vec3 n = uFlat != 0 ? normalize(-cross(dFdx(vWorld), dFdy(vWorld))) : normalize(vNormal);
        float d = max(dot(n, -uLightDir), 0.0);
        base.rgb *= uAmbient + uLightColor * d;
    }
    fragColor = base;
}
)";

// Ids 0, 1 and 2 give (-1,-1), (3,-1) and (-1,3), one triangle that covers the screen. vHeight
// runs from 0 at the bottom edge to 1 at the top.
inline constexpr const char* kSkyVertex = R"(
out float vHeight;
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    vHeight = p.y * 0.5 + 0.5;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(
in float vHeight;
uniform vec4 uTop;
uniform vec4 uBottom;
out vec4 fragColor;
void main() { fragColor = mix(uBottom, uTop, clamp(vHeight, 0.0, 1.0)); }
)";

inline constexpr const char* k2DVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPosition, 0.0, 1.0);
}
)";

// The shine is a soft diagonal band crossing the widget once per second of unscaled time.
inline constexpr const char* k2DFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uShine;
uniform float uTime;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    if (uShine != 0) {
        float x = fract((gl_FragCoord.x + gl_FragCoord.y) / 600.0 - uTime);
        float band = smoothstep(0.0, 0.06, x) * (1.0 - smoothstep(0.06, 0.12, x));
        c.rgb += band * 0.45 * c.a;
    }
    fragColor = c;
}
)";

}  // namespace plat::shaders
