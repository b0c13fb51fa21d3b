#pragma once
// ENGINE_ASSERT(cond, "why"): wiring that must hold. On in debug and test builds (ENGINE_ASSERTS is
// defined by the build for every type but Release); a failure logs the place, the condition and
// the reason, then aborts so the test or the debugger stops right there. In Release the condition
// is not evaluated: code that must survive a broken assumption pairs the assert with a guard
// (`ENGINE_ASSERT(ball, "the scene builds the ball"); if (!ball) return;`).

namespace engine::detail {
[[noreturn]] void assertFailed(const char* condition, const char* reason, const char* file, int line);
} // namespace engine::detail

#if defined(ENGINE_ASSERTS)
#define ENGINE_ASSERT(cond, reason)                                                                                    \
    do {                                                                                                               \
        if (!(cond)) ::engine::detail::assertFailed(#cond, reason, __FILE__, __LINE__);                                \
    } while (false)
#else
#define ENGINE_ASSERT(cond, reason)                                                                                    \
    do {                                                                                                               \
        (void)sizeof(cond);                                                                                            \
    } while (false)
#endif
