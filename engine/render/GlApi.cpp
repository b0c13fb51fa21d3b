/*
 * Fills the gl table by name, carrying on past a missing function so that the caller gets the full
 * list.
 */
#include "engine/render/GlApi.h"

#include <SDL.h>

namespace engine {

GlApi gl;

bool GlApi::load(std::string& missing) {
    missing.clear();
// #name makes the string to look up: Viewport becomes "glViewport".
#define ENGINE_GL_LOAD(ret, name, ...)                                                                                 \
    name = reinterpret_cast<decltype(name)>(SDL_GL_GetProcAddress("gl" #name));                                        \
    if (!name) missing += (missing.empty() ? "gl" : ", gl") + std::string(#name);
    ENGINE_GL_FUNCTIONS(ENGINE_GL_LOAD)
#undef ENGINE_GL_LOAD
    return missing.empty();
}

} // namespace engine
