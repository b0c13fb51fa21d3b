#pragma once
#include "engine/render/GlApi.h"

namespace engine {

// The renderer's shader programs. Sources are written once in the subset OpenGL ES 3.0 and
// OpenGL 3.3 core share; the #version line (and the precision lines of ES) is put in front at
// run time.
struct GlShaderSources {
    const char* name;
    const char* vertex;
    const char* fragment;
    const char* defines = ""; // #define lines put before both bodies, for variants of one source
};

namespace GlShaders {
// Meshes: texture x colour, sun (Lambert), sky/ground ambient, emission. By surface: one-sided;
// two-sided, the back lit as its own side; soft-edged, the square's border fading out over a
// pixel. Each also without a texture, for plain colours: the texture read is most of what a
// software rasteriser spends on a pixel.
enum class LitSurface { OneSided, TwoSided, SoftEdged };
constexpr int litVariants = 6;
int litVariant(LitSurface surface, bool textured); // 0 .. litVariants - 1
const GlShaderSources& lit(int variant);
extern const GlShaderSources sky; // full-screen gradient and cloud band, at the far plane
extern const GlShaderSources blob; // soft shadow discs
extern const GlShaderSources ui; // screen quads: texture x vertex colour

// Compiles and links; throws std::runtime_error with the compiler's log.
GLuint build(const GlShaderSources& sources, bool gles);
} // namespace GlShaders

} // namespace engine
