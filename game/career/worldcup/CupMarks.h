#pragma once

// The result marks of the fixture list, painted on first use: "mark/tick" (a won match) and
// "mark/cross" (a match not won).
namespace CupMarks {
inline constexpr const char* tick = "mark/tick";
inline constexpr const char* cross = "mark/cross";
// Registers the painter; safe to call again.
void install();
} // namespace CupMarks
