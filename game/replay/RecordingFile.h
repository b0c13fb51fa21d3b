#pragma once
#include "game/replay/Recording.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

// A recording as a text file: a header line, one line per field, one line per input event, and a
// last line with the checksum of everything above it. Numbers are decimal, floats written so they
// read back to the same bits, texts as hex so no byte of a name or a typed word can break a line.
// Reading checks everything: a file damaged anywhere, or written by another build, is refused
// with a message that says what is wrong and where.
class RecordingFile {
public:
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    static std::string write(const Recording& recording);
    // `expectedBuild` empty accepts any build (tools that only look).
    static Recording read(std::string_view text, const std::string& expectedBuild);

    static void save(const std::filesystem::path& file, const Recording& recording);
    static Recording load(const std::filesystem::path& file, const std::string& expectedBuild);

    // FNV-1a, 64 bits: the file's checksum and the state line's hash.
    static uint64_t hash(std::string_view bytes);
};
