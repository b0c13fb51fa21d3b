/*
 * Holds the GLSL for lit meshes, sky, blob shadows and UI quads, and turns a source pair into a
 * linked program. The lit shaders are one vertex and one fragment body, specialised by the
 * #defines in a table that litVariant() indexes and lit() reads. build() compiles both stages
 * through compile(), which puts the version header and the defines in front of the body, then
 * links them. Compile and link failures are thrown as std::runtime_error with the driver's log,
 * after the GL objects made so far are deleted.
 */
#include "engine/render/GlShaders.h"

#include <stdexcept>
#include <string>

namespace engine {

namespace GlShaders {

// Vertex attributes: 0 position, 1 normal, 2 uv, then per instance 3-6 model matrix, 7-9 normal
// matrix, 10 colour (meshes); 0 position, 1 uv, 2 colour (quads).
// Texture coordinate v runs up the picture; texture rows are stored top first, hence 1 - v.
// The lit vertex and fragment bodies; the variants below switch parts on with #defines:
// TWO_SIDED lights the back of surfaces drawn from behind (a second light per corner and a
// choice per pixel the one-sided surfaces, most of the picture, do without); SOFT_EDGES fades
// the mesh's texture square out over the last pixel at its border, so a flat piece laid on the
// ground (the pitch on the grass) has smooth edges instead of stair-steps; UNTEXTURED leaves the
// texture out, for plain colours.
namespace {
// Ambient light follows the normal's height: n.y of 1 gives all sky, 0 an even mix, -1 all ground.
// The sun term is a plain dot product, so uTowardsSun must have unit length. vSquare takes aUv
// before the texture transform, which keeps the soft border on the mesh's edge however the texture
// is tiled. For v = 0.25 with scale 2 and offset 0.5, uv.y is 1.0 and the flip gives 0, the first
// stored row.
const char* const litVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
// Per instance: several parts of one mesh go out in one draw.
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
layout(location = 10) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec4 uUvTransform; // scale xy, offset zw
uniform vec3 uTowardsSun;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
out vec3 vLight;
#ifdef TWO_SIDED
out vec3 vBackLight;
#endif
#ifdef SOFT_EDGES
out vec2 vSquare;
#endif
#ifndef UNTEXTURED
out vec2 vUv;
#endif
flat out vec4 vColor;
void main() {
    gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
    vec3 n = normalize(aNormalMatrix * aNormal);
    // Lit per corner: the shapes are small or flat, and a software rasteriser thanks us for it.
    vLight = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5) + uSunColor * max(dot(n, uTowardsSun), 0.0);
#ifdef TWO_SIDED
    vBackLight = mix(uAmbientGround, uAmbientSky, -n.y * 0.5 + 0.5) + uSunColor * max(-dot(n, uTowardsSun), 0.0);
#endif
#ifdef SOFT_EDGES
    vSquare = aUv;
#endif
#ifndef UNTEXTURED
    vec2 uv = aUv * uUvTransform.xy + uUvTransform.zw;
    vUv = vec2(uv.x, 1.0 - uv.y);
#endif
    vColor = aColor;
}
)";

// Emission is added after the light, so it shows in full shade too. For soft edges, the
// derivatives tell how much of the square one pixel spans: at 0.005 from the border with 0.01 per
// pixel, the distance is half a pixel and alpha is halved. The 1e-6 floor avoids dividing by zero
// where the coordinate does not change. The fade lives in alpha alone, so it shows only with
// blending on.
const char* const litFragment = R"(
in vec3 vLight;
#ifdef TWO_SIDED
in vec3 vBackLight;
#endif
#ifdef SOFT_EDGES
in vec2 vSquare;
#endif
#ifdef UNTEXTURED
flat in vec4 vColor;
#else
in vec2 vUv;
flat in vec4 vColor;
uniform sampler2D uTexture;
#endif
uniform vec3 uEmission;
out vec4 fragColor;
void main() {
#ifdef UNTEXTURED
    vec4 base = vColor;
#else
    vec4 base = texture(uTexture, vUv) * vColor;
#endif
#ifdef TWO_SIDED
    vec3 light = gl_FrontFacing ? vLight : vBackLight;
#else
    vec3 light = vLight;
#endif
#ifdef SOFT_EDGES
    // Pixels from the nearer border of the square, across and along: 0 on the border, full
    // cover one pixel in (the fade lies inside the mesh, which covers no pixel beyond it).
    vec2 border = min(vSquare, 1.0 - vSquare);
    vec2 perPixel = vec2(length(vec2(dFdx(vSquare.x), dFdy(vSquare.x))), length(vec2(dFdx(vSquare.y), dFdy(vSquare.y))));
    vec2 pixels = border / max(perPixel, vec2(1e-6));
    base.a *= clamp(min(pixels.x, pixels.y), 0.0, 1.0);
#endif
    fragColor = vec4(base.rgb * light + uEmission, base.a);
}
)";
} // namespace

namespace {
// Ordered by litVariant(): two entries per surface, the untextured one first. Adding or moving an
// entry means keeping LitSurface's values and litVariants in step.
const GlShaderSources litSources[litVariants] = {
    {"lit", litVertex, litFragment, "#define UNTEXTURED\n"},
    {"lit textured", litVertex, litFragment},
    {"lit two-sided", litVertex, litFragment, "#define TWO_SIDED\n#define UNTEXTURED\n"},
    {"lit two-sided textured", litVertex, litFragment, "#define TWO_SIDED\n"},
    {"lit soft-edged", litVertex, litFragment, "#define SOFT_EDGES\n#define UNTEXTURED\n"},
    {"lit soft-edged textured", litVertex, litFragment, "#define SOFT_EDGES\n"},
};
} // namespace

// For example, a textured surface of value 1 gives 1 * 2 + 1 = 3, the "lit two-sided textured"
// entry.
int litVariant(LitSurface surface, bool textured) { return static_cast<int>(surface) * 2 + (textured ? 1 : 0); }
// The index is not checked, so it must come from litVariant() or stay below litVariants.
const GlShaderSources& lit(int variant) { return litSources[variant]; }

const GlShaderSources sky{"sky",
                          R"(
layout(location = 0) in vec2 aPosition;
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
    // On the far plane, so only pixels nothing else covered are shaded.
    gl_Position = vec4(aPosition, 1.0, 1.0);
    vec4 nearPoint = uInverseViewProjection * vec4(aPosition, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(aPosition, 1.0, 1.0);
    vDirection = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
}
)",
                          R"(
in vec3 vDirection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uTowardsSun;
uniform vec3 uSunColor;
uniform sampler2D uTexture;
uniform float uRepeat;
out vec4 fragColor;
void main() {
    // Cheap per pixel: this covers much of the screen and runs on software rasterisers too.
    vec3 d = normalize(vDirection);
    vec3 colour = d.y >= 0.0 ? mix(uHorizon, uTop, sqrt(d.y)) : mix(uHorizon, uGround, min(-d.y * 6.0, 1.0));
    if (d.y > 0.02) {
        // Clouds on a ceiling above the ground, thinning towards the horizon.
        vec2 uv = d.xz / (d.y + 0.15) * (0.08 * uRepeat);
        vec4 cloud = texture(uTexture, uv);
        colour = mix(colour, cloud.rgb, cloud.a * min(d.y * 4.0, 0.9));
    }
    float g = max(dot(d, uTowardsSun), 0.0);
    float g4 = g * g * g * g;
    float g16 = g4 * g4 * g4 * g4;
    fragColor = vec4(colour + uSunColor * (g16 * g16 * g16 * 0.35), 1.0);
}
)"};

// The uv is measured from the blob's centre, so its length is the radius: full strength up to
// 0.35, nothing from 1.0 on, which leaves a quad's corners clear. At r = 0.675 the smoothstep is
// 0.5, so a vertex alpha of 0.6 gives 0.3. Of the vertex colour only alpha is used.
const GlShaderSources blob{"blob",
                           R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out float vAlpha;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vAlpha = aColor.a;
}
)",
                           R"(
in vec2 vUv;
in float vAlpha;
out vec4 fragColor;
void main() {
    float r = length(vUv);
    fragColor = vec4(0.0, 0.0, 0.0, vAlpha * (1.0 - smoothstep(0.35, 1.0, r)));
}
)"};

// Texture and vertex colour are multiplied, so a plain white texture leaves a quad in its own
// colour. Quads all get z = 0 before the projection, so their order on screen has to come from the
// order they are drawn in.
const GlShaderSources ui{"ui",
                         R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
    vUv = vec2(aUv.x, 1.0 - aUv.y);
    vColor = aColor;
}
)",
                         R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)"};

namespace {
GLuint compile(GLenum kind, const char* defines, const char* body, bool gles, const char* name) {
    // GLSL wants #version ahead of everything but comments and blank space, so it cannot stand in
    // the bodies, which come after the defines. ES has no default float precision in fragment
    // shaders, hence the precision lines.
    const std::string header =
        gles ? "#version 300 es\nprecision highp float;\nprecision mediump sampler2D;\n" : "#version 330 core\n";
    const char* parts[] = {header.c_str(), defines, body};
    GLuint s = gl.CreateShader(kind);
    gl.ShaderSource(s, 3, parts, nullptr);
    gl.CompileShader(s);
    GLint ok = 0;
    gl.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        // The log has to be read before the shader is deleted; text beyond the array's 2047
        // characters is cut off.
        gl.GetShaderInfoLog(s, sizeof log, nullptr, log);
        gl.DeleteShader(s);
        throw std::runtime_error(std::string("the ") + name + (kind == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                                 " shader does not compile: " + log);
    }
    return s;
}
} // namespace

// The caller owns the returned program and has to delete it.
GLuint build(const GlShaderSources& src, bool gles) {
    GLuint vs = compile(GL_VERTEX_SHADER, src.defines, src.vertex, gles, src.name);
    GLuint fs = 0;
    try {
        // Both stages get the same defines, because their inputs and outputs must match by name:
        // SOFT_EDGES in the fragment stage alone would read a vSquare that no vertex shader
        // writes, and the link would fail.
        fs = compile(GL_FRAGMENT_SHADER, src.defines, src.fragment, gles, src.name);
    } catch (...) {
        // A GLuint frees nothing by itself, so the finished vertex shader is deleted by hand
        // before the error travels on.
        gl.DeleteShader(vs);
        throw;
    }
    GLuint p = gl.CreateProgram();
    gl.AttachShader(p, vs);
    gl.AttachShader(p, fs);
    gl.LinkProgram(p);
    // Attached shaders are only marked for deletion here and go when the program does, so
    // DeleteProgram is all the failure path below needs.
    gl.DeleteShader(vs);
    gl.DeleteShader(fs);
    GLint ok = 0;
    gl.GetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        gl.GetProgramInfoLog(p, sizeof log, nullptr, log);
        gl.DeleteProgram(p);
        throw std::runtime_error(std::string("the ") + src.name + " shader does not link: " + log);
    }
    return p;
}

} // namespace GlShaders

} // namespace engine
