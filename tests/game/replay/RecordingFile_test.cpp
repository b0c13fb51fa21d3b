/*
 * Checks the text format of a recorded match: what is written reads back exactly, and a damaged or
 * inconsistent file is refused with a message that says why. One test sends a full sample through
 * write and read; the other feeds read changed copies of that text and looks for the expected
 * words in the error. Copies with wrong content get a fresh checksum, because a stale one would be
 * reported in place of the fault under test.
 */
#include "game/replay/RecordingFile.h"

#include <gtest/gtest.h>

#include <string>

using engine::Input;
using engine::KeyCode;

namespace {
Input::Event pointer(Input::Event::Type type, int id, float x, float y) {
    Input::Event e;
    e.type = type;
    e.pointer = id;
    e.position = {x, y};
    return e;
}

Recording sample() {
    Recording r;
    r.buildId = "build-a";
    // The largest unsigned 64-bit value, 2^64 - 1, which a reader going through a signed type or a
    // double would not bring back.
    r.seed = 18446744073709551615ull;
    r.match = "level:3";
    r.overs = 2;
    // A line break stored raw would split a line-based file. Keys are written as hex, so "myCoin"
    // begins with 6d79, the prefix a case below searches for.
    r.prefs = {{"PlayerName", std::string("Sam Lee\nthe second")}, {"myCoin", -12}, {"z", std::string()}};
    r.frames = 900;
    using T = Input::Event::Type;
    Input::Event key;
    key.type = T::KeyDown;
    key.key = KeyCode::UpArrow;
    Input::Event text;
    text.type = T::Text;
    text.text = "é 1";
    // Frames count from 0, so 899 is the last of 900. Frame 3 has the back key and no events, and
    // positions such as 960.1 and 1e-7 lose bits if written with too few digits.
    r.input = {{3, true, {}},
               {10, false, {pointer(T::PointerDown, 0, 960.1f, 559.99f), pointer(T::PointerMove, 0, 1e-7f, -3.5f)}},
               {899, false, {pointer(T::PointerUp, -1, 1920, 1080), key, text}}};
    r.stateHash = 0xfeedbeefcafe1234ull;
    return r;
}

// The writer's output with one line replaced and the checksum made right again: a file that is
// well formed as bytes but wrong in its content.
std::string withLine(const std::string& prefix, const std::string& replacement) {
    std::string text = RecordingFile::write(sample());
    text.erase(text.rfind("checksum "));
    // Including the newline makes the prefix match only at the start of a line, and the first such
    // line is replaced: "e 899" means the first event of that frame. The prefix must exist:
    // otherwise find gives npos, adding 1 wraps it to 0, and the file's first line is replaced
    // instead.
    const size_t at = text.find("\n" + prefix) + 1;
    text.replace(at, text.find('\n', at) - at, replacement);
    char sum[40];
    std::snprintf(sum, sizeof sum, "checksum %016llx\n", static_cast<unsigned long long>(RecordingFile::hash(text)));
    return text + sum;
}
} // namespace

TEST(RecordingFile, ReadsBackWhatItWroteBitForBit) {
    const Recording in = sample();
    const Recording out = RecordingFile::read(RecordingFile::write(in), "build-a");
    EXPECT_EQ(out.buildId, in.buildId);
    EXPECT_EQ(out.seed, in.seed);
    EXPECT_EQ(out.match, in.match);
    EXPECT_EQ(out.overs, in.overs);
    EXPECT_EQ(out.difficulty, std::nullopt);
    EXPECT_EQ(out.prefs, in.prefs);
    EXPECT_EQ(out.frames, in.frames);
    EXPECT_EQ(out.stateHash, in.stateHash);
    ASSERT_EQ(out.input.size(), in.input.size());
    for (size_t f = 0; f < in.input.size(); ++f) {
        EXPECT_EQ(out.input[f].frame, in.input[f].frame);
        EXPECT_EQ(out.input[f].back, in.input[f].back);
        ASSERT_EQ(out.input[f].events.size(), in.input[f].events.size());
        for (size_t i = 0; i < in.input[f].events.size(); ++i) {
            const Input::Event &a = in.input[f].events[i], &b = out.input[f].events[i];
            EXPECT_EQ(a.type, b.type);
            EXPECT_EQ(a.pointer, b.pointer);
            EXPECT_EQ(a.position.x, b.position.x) << "positions must come back to the same bits";
            EXPECT_EQ(a.position.y, b.position.y);
            EXPECT_EQ(a.key, b.key);
            EXPECT_EQ(a.text, b.text);
        }
    }
}

TEST(RecordingFile, RefusesWhatItCannotPlayAndSaysWhy) {
    const std::string good = RecordingFile::write(sample());
    std::string flipped = good;
    // "seed " is five characters long, so this flips one bit in the second character of the value
    // and leaves the old checksum in place.
    flipped[flipped.find("seed ") + 6] ^= 1;
    // Examples of the limits: frame 900 is one past the last of 900, frame 2 comes after an event
    // on frame 10, and the key 0000 sorts before the one written ahead of it.
    const struct {
        const char* what;
        std::string text;
        const char* build;
        const char* message;
    } cases[] = {
        {"another build", good, "build-b", "recorded by build 'build-a'; this is build 'build-b'"},
        {"not a recording", "PNG\n", "", "not a recording"},
        {"empty", "", "", "not a recording"},
        {"cut short", good.substr(0, good.size() / 2), "", "cut short"},
        {"one byte changed", flipped, "", "checksum does not match"},
        {"frame past the end", withLine("e 899", "e 900 up -1 1 1"), "", "the frame is out of range"},
        {"frames out of order", withLine("e 899", "e 2 up -1 1 1"), "", "events out of frame order"},
        {"unknown event", withLine("e 899", "e 899 wiggle 0 1 1"), "", "'wiggle' is not an input event"},
        {"position not a number", withLine("e 10 move", "e 10 move 0 nan 1"), "", "x is not a screen position"},
        {"pointer out of range", withLine("e 10 move", "e 10 move 99 1 1"), "", "the pointer is out of range"},
        {"key out of range", withLine("e 899 keydown", "e 899 keydown 9999"), "", "the key is out of range"},
        {"keys out of order", withLine("pref 6d79", "pref 0000 i 1"), "", "stored keys out of order"},
        {"field missing", withLine("seed", "match -"), "", "expected 'seed'"},
        {"back key after events", withLine("state", "e 899 back"), "", "the back key comes first"},
        {"blank line", withLine("state", ""), "", "out of place or unknown"},
        {"zero frames", withLine("frames", "frames 0"), "", "the frame count is out of range"},
        {"bad hex", withLine("match", "match 6g"), "", "the match is not a hex text"},
    };
    for (const auto& c : cases) {
        try {
            // Must throw the reader's own error type; another exception is not caught here and
            // fails the test.
            RecordingFile::read(c.text, c.build);
            ADD_FAILURE() << c.what << ": read without complaint";
        } catch (const RecordingFile::Error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}
