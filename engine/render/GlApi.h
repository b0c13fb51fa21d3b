/*
 * Declares a table of OpenGL function pointers from a single list of signatures.
 * ENGINE_GL_FUNCTIONS names each function once, with its return type and parameters, and is
 * expanded with a different macro for each purpose: here to declare the members of GlApi, in load
 * to look them up. A line added to the list therefore gives both the pointer and its lookup, and
 * makes load fail on a driver without that function. The pointers start out null, so load must
 * succeed before the first call through gl.
 */
#pragma once
#if defined(__ANDROID__)
#include <GLES3/gl3.h>
#else
#include <SDL_opengl.h>
#endif

#include <string>

#if defined(APIENTRY)
// The calling convention the platform's headers declare for GL functions. On 32-bit Windows it is
// stdcall, where the called function clears the stack, so pointers declared without it would upset
// the stack on a call. The test has to stand after the includes, since it looks for macros they
// bring in.
#define ENGINE_GL_CALL APIENTRY
#elif defined(GL_APIENTRY)
// The GLES headers use this name for the same thing. It is tested second, so APIENTRY wins where
// both exist; with neither, the macro is empty and the pointers get the compiler's default
// convention.
#define ENGINE_GL_CALL GL_APIENTRY
#else
#define ENGINE_GL_CALL
#endif

namespace engine {

// The OpenGL functions the renderer uses, all inside the OpenGL ES 3.0 set and OpenGL 3.3 core,
// resolved at run time through SDL so one build serves desktop GL and GLES alike.
#define ENGINE_GL_FUNCTIONS(X)                                                                                         \
    X(void, Viewport, GLint, GLint, GLsizei, GLsizei)                                                                  \
    X(void, Scissor, GLint, GLint, GLsizei, GLsizei)                                                                   \
    X(void, Enable, GLenum)                                                                                            \
    X(void, Disable, GLenum)                                                                                           \
    X(void, ClearColor, GLfloat, GLfloat, GLfloat, GLfloat)                                                            \
    X(void, Clear, GLbitfield)                                                                                         \
    X(void, Flush)                                                                                                     \
    X(void, BlendFuncSeparate, GLenum, GLenum, GLenum, GLenum)                                                         \
    X(void, DepthMask, GLboolean)                                                                                      \
    X(void, DepthFunc, GLenum)                                                                                         \
    X(void, CullFace, GLenum)                                                                                          \
    X(void, FrontFace, GLenum)                                                                                         \
    X(void, PolygonOffset, GLfloat, GLfloat)                                                                           \
    X(void, GenTextures, GLsizei, GLuint*)                                                                             \
    X(void, DeleteTextures, GLsizei, const GLuint*)                                                                    \
    X(void, BindTexture, GLenum, GLuint)                                                                               \
    X(void, TexImage2D, GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*)                    \
    X(void, TexSubImage2D, GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*)                 \
    X(void, TexParameteri, GLenum, GLenum, GLint)                                                                      \
    X(void, GenerateMipmap, GLenum)                                                                                    \
    X(void, ActiveTexture, GLenum)                                                                                     \
    X(void, PixelStorei, GLenum, GLint)                                                                                \
    X(void, ReadPixels, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*)                                         \
    X(void, GenBuffers, GLsizei, GLuint*)                                                                              \
    X(void, DeleteBuffers, GLsizei, const GLuint*)                                                                     \
    X(void, BindBuffer, GLenum, GLuint)                                                                                \
    X(void, BufferData, GLenum, GLsizeiptr, const void*, GLenum)                                                       \
    X(void, BufferSubData, GLenum, GLintptr, GLsizeiptr, const void*)                                                  \
    X(void, GenVertexArrays, GLsizei, GLuint*)                                                                         \
    X(void, DeleteVertexArrays, GLsizei, const GLuint*)                                                                \
    X(void, BindVertexArray, GLuint)                                                                                   \
    X(void, EnableVertexAttribArray, GLuint)                                                                           \
    X(void, VertexAttribPointer, GLuint, GLint, GLenum, GLboolean, GLsizei, const void*)                               \
    X(void, DrawElementsInstanced, GLenum, GLsizei, GLenum, const void*, GLsizei)                                      \
    X(void, VertexAttribDivisor, GLuint, GLuint)                                                                       \
    X(void, DrawArrays, GLenum, GLint, GLsizei)                                                                        \
    X(GLuint, CreateShader, GLenum)                                                                                    \
    X(void, ShaderSource, GLuint, GLsizei, const GLchar* const*, const GLint*)                                         \
    X(void, CompileShader, GLuint)                                                                                     \
    X(void, GetShaderiv, GLuint, GLenum, GLint*)                                                                       \
    X(void, GetShaderInfoLog, GLuint, GLsizei, GLsizei*, GLchar*)                                                      \
    X(void, DeleteShader, GLuint)                                                                                      \
    X(GLuint, CreateProgram, void)                                                                                     \
    X(void, AttachShader, GLuint, GLuint)                                                                              \
    X(void, LinkProgram, GLuint)                                                                                       \
    X(void, GetProgramiv, GLuint, GLenum, GLint*)                                                                      \
    X(void, GetProgramInfoLog, GLuint, GLsizei, GLsizei*, GLchar*)                                                     \
    X(void, DeleteProgram, GLuint)                                                                                     \
    X(void, UseProgram, GLuint)                                                                                        \
    X(GLint, GetUniformLocation, GLuint, const GLchar*)                                                                \
    X(void, Uniform1i, GLint, GLint)                                                                                   \
    X(void, Uniform1f, GLint, GLfloat)                                                                                 \
    X(void, Uniform3f, GLint, GLfloat, GLfloat, GLfloat)                                                               \
    X(void, Uniform4f, GLint, GLfloat, GLfloat, GLfloat, GLfloat)                                                      \
    X(void, UniformMatrix3fv, GLint, GLsizei, GLboolean, const GLfloat*)                                               \
    X(void, UniformMatrix4fv, GLint, GLsizei, GLboolean, const GLfloat*)                                               \
    X(GLenum, GetError, void)                                                                                          \
    X(const GLubyte*, GetString, GLenum)

// One pointer for each entry in the list, named without the gl prefix: gl.Viewport(...) calls
// glViewport. A call before load goes through a null pointer, so GlRenderer's constructor loads
// the table before its first GL call. On some platforms the addresses belong to the context that
// was current when they were looked up, so a new context needs load to run again; that overwrites
// every pointer, with null for a function it does not find.
struct GlApi {
// The variadic part takes the whole parameter list, commas included: X(void, Viewport, GLint,
// GLint, GLsizei, GLsizei) becomes a member Viewport pointing to a void function of those four. A
// function without parameters is listed with void, which C++ reads as an empty parameter list, as
// for CreateProgram.
#define ENGINE_GL_MEMBER(ret, name, ...) ret(ENGINE_GL_CALL* name)(__VA_ARGS__) = nullptr;
    // Has to be expanded inside the struct and before the #undef below. The types in the list must
    // match GL's own signatures exactly: load casts the address it gets to the member's type, so
    // the compiler cannot notice a wrong or missing parameter.
    ENGINE_GL_FUNCTIONS(ENGINE_GL_MEMBER)
#undef ENGINE_GL_MEMBER
    // Resolves every function with SDL_GL_GetProcAddress (a context must be current). Returns
    // false with the names that are missing.
    bool load(std::string& missing);
};

// The one set of functions of the window's context.
extern GlApi gl;

} // namespace engine
