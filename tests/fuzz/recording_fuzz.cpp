// A recording of any bytes: the reader either refuses it with its own error or returns a
// recording that is well formed (frames in order, inside the run) and that writes back to a file
// reading as the same recording.
#include "game/replay/RecordingFile.h"
#include "tests/fuzz/support/FuzzSupport.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::scratch();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Recording r;
    try {
        r = RecordingFile::read(text, "");
    } catch (const RecordingFile::Error&) {
        return 0;
    }
    for (size_t i = 0; i < r.input.size(); ++i) {
        if (r.input[i].frame >= r.frames) __builtin_trap();
        if (i > 0 && r.input[i].frame <= r.input[i - 1].frame) __builtin_trap();
    }
    const std::string again = RecordingFile::write(r);
    const Recording back = RecordingFile::read(again, r.buildId);
    if (RecordingFile::write(back) != again) __builtin_trap();
    return 0;
}
