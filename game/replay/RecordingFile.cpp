/*
 * Turns a Recording into checksummed text and back. Writing builds the body line by line, hashes
 * it and appends the hash as the last line. Reading goes the other way: size, header and checksum
 * are checked over the whole text first, and only then is each line split into words and parsed
 * under strict order and range rules. A failed check throws an Error, so a caller gets a complete
 * Recording or none. The two directions must change together, since the reader accepts only the
 * word counts, field order and spellings it knows.
 */
#include "game/replay/RecordingFile.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace {
using engine::Input;
using engine::KeyCode;
using Type = Input::Event::Type;

constexpr std::string_view kHeader = "cricket-recording 1";
// Bounds that no real match comes near; past them the file is damaged, not long.
constexpr size_t kMaxBytes = 64u << 20;
// Counted in decoded bytes: 65536 of them, so up to 131072 hex digits in one word.
constexpr size_t kMaxText = 1u << 16;
constexpr uint64_t kMaxFrames = 60ull * 60 * 60 * 24; // a day of frames
constexpr int kMaxPointer = 31;
constexpr float kMaxCoordinate = 100000.0f;

std::string hex(std::string_view bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        // Plain char may be signed; without the cast a byte from 0x80 up would shift to a negative
        // index into the digits. Byte 0x4a gives 4 and 10, written "4a".
        const auto c = static_cast<unsigned char>(ch);
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

std::string floatText(float v) {
    char buf[32];
    // Nine significant digits are enough to bring back any finite float exactly; with fewer, a
    // replayed pointer could land on a slightly different position than the recorded one.
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return buf;
}

const char* typeWord(Type t) {
    switch (t) {
    case Type::PointerDown: return "down";
    case Type::PointerMove: return "move";
    case Type::PointerUp: return "up";
    case Type::KeyDown: return "keydown";
    case Type::KeyUp: return "keyup";
    case Type::Text: return "text";
    }
    return "?";
}

// One line of the file being read, split at spaces, with its number for the messages.
class Line {
public:
    // The words are views into the text passed in, so that text must outlive the Line. Two spaces
    // in a row give an empty word between them, which then counts in expectWords, while a single
    // space at the end gives no extra word.
    Line(std::string_view text, size_t number) : number_(number) {
        size_t i = 0;
        while (i < text.size()) {
            size_t j = text.find(' ', i);
            if (j == std::string_view::npos) j = text.size();
            words_.push_back(text.substr(i, j - i));
            i = j + 1;
        }
    }

    [[noreturn]] void fail(const std::string& why) const {
        throw RecordingFile::Error("line " + std::to_string(number_) + ": " + why);
    }
    // Past the last word this returns an empty view, so callers may look at a word before they
    // have checked the count.
    std::string_view word(size_t i) const { return i < words_.size() ? words_[i] : std::string_view{}; }
    // `n` counts the leading word too, while the message counts only the values after it.
    void expectWords(size_t n) const {
        if (words_.size() != n)
            fail("'" + std::string(word(0)) + "' takes " + std::to_string(n - 1) + " values, not " +
                 std::to_string(words_.size() - 1));
    }

    template <typename T>
    T integer(size_t i, const char* what, T low, T high) const {
        std::string_view w = word(i);
        T v{};
        // The whole word must be consumed, so "12x" is refused, and so are a leading space or plus
        // sign. A number too big for T comes back as an error code and gets the same message as a
        // word that is no number.
        auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
        if (w.empty() || ec != std::errc{} || end != w.data() + w.size()) fail(std::string(what) + " is not a number");
        if (v < low || v > high) fail(std::string(what) + " is out of range");
        return v;
    }

    float coordinate(size_t i, const char* what) const {
        const std::string w(word(i));
        char* end = nullptr;
        const float v = std::strtof(w.c_str(), &end);
        // strtof also accepts "nan" and "inf", so the finite test is needed besides the check that
        // the whole word was used.
        if (w.empty() || end != w.c_str() + w.size() || !std::isfinite(v) || std::fabs(v) > kMaxCoordinate)
            fail(std::string(what) + " is not a screen position");
        return v;
    }

    std::string text(size_t i, const char* what) const {
        std::string_view w = word(i);
        // A lone dash stands for the empty text. It cannot be mistaken for content, because hex
        // digits come in pairs and never include a dash.
        if (w == "-") return {};
        if (w.size() % 2 || w.size() / 2 > kMaxText) fail(std::string(what) + " is not a hex text");
        std::string out;
        out.reserve(w.size() / 2);
        for (size_t k = 0; k < w.size(); k += 2) {
            int hi = nibble(w[k]), lo = nibble(w[k + 1]);
            if (hi < 0 || lo < 0) fail(std::string(what) + " is not a hex text");
            // Rebuilds one byte from two digits: "4a" gives 4 and 10, and (4 << 4) | 10 is 74.
            // Only lowercase digits pass, the form that hex() writes.
            out += static_cast<char>((hi << 4) | lo);
        }
        return out;
    }

private:
    static int nibble(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    }

    size_t number_;
    std::vector<std::string_view> words_;
};

// Word 0 is the "e" and word 1 the frame, both handled by the caller, so the kind is word 2 and
// its values start at word 3. The count is checked per kind: six words for a pointer event, four
// for a key or a text.
Input::Event readEvent(const Line& l) {
    Input::Event e;
    const std::string_view kind = l.word(2);
    if (kind == "down" || kind == "move" || kind == "up") {
        l.expectWords(6);
        e.type = kind == "down" ? Type::PointerDown : kind == "move" ? Type::PointerMove : Type::PointerUp;
        e.pointer = l.integer<int>(3, "the pointer", Input::mousePointer, kMaxPointer);
        e.position = {l.coordinate(4, "x"), l.coordinate(5, "y")};
    } else if (kind == "keydown" || kind == "keyup") {
        l.expectWords(4);
        e.type = kind == "keydown" ? Type::KeyDown : Type::KeyUp;
        // The range is checked before the cast, so a code from the file can't become a KeyCode
        // outside the enum; zero is refused as well.
        e.key = static_cast<KeyCode>(l.integer<int>(3, "the key", 1, static_cast<int>(KeyCode::Count) - 1));
    } else if (kind == "text") {
        l.expectWords(4);
        e.type = Type::Text;
        e.text = l.text(3, "the typed text");
        if (e.text.empty()) l.fail("the typed text is empty");
    } else {
        l.fail("'" + std::string(kind) + "' is not an input event");
    }
    return e;
}
} // namespace

// The xor comes before the multiply, and that order matters: any change here alters every checksum
// and state hash, so recordings already on disk would be refused. Empty input returns the starting
// value.
uint64_t RecordingFile::hash(std::string_view bytes) {
    uint64_t h = 14695981039346656037ull;
    for (char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string RecordingFile::write(const Recording& r) {
    std::ostringstream o;
    o << kHeader << "\n";
    o << "build " << hex(r.buildId) << "\n";
    o << "seed " << r.seed << "\n";
    // An empty text needs the dash: with nothing after the space the line would split into one
    // word and the reader, which wants two, would refuse it.
    o << "match " << (r.match.empty() ? "-" : hex(r.match)) << "\n";
    o << "overs " << (r.overs ? std::to_string(*r.overs) : "-") << "\n";
    o << "difficulty " << (r.difficulty ? std::to_string(*r.difficulty) : "-") << "\n";
    // Entries are written in the order they are held, and the reader insists on strictly rising
    // keys, so the caller must supply them sorted and without repeats.
    for (const auto& [key, value] : r.prefs) {
        if (std::holds_alternative<int32_t>(value))
            o << "pref " << hex(key) << " i " << std::get<int32_t>(value) << "\n";
        else
            o << "pref " << hex(key) << " s "
              << (std::get<std::string>(value).empty() ? "-" : hex(std::get<std::string>(value))) << "\n";
    }
    o << "frames " << r.frames << "\n";
    for (const engine::TapedFrame& f : r.input) {
        // The back key goes ahead of the frame's other events because the reader refuses it in any
        // later place.
        if (f.back) o << "e " << f.frame << " back\n";
        for (const Input::Event& e : f.events) {
            o << "e " << f.frame << " " << typeWord(e.type);
            switch (e.type) {
            case Type::PointerDown:
            case Type::PointerMove:
            case Type::PointerUp:
                o << " " << e.pointer << " " << floatText(e.position.x) << " " << floatText(e.position.y);
                break;
            case Type::KeyDown:
            case Type::KeyUp: o << " " << static_cast<int>(e.key); break;
            case Type::Text: o << " " << hex(e.text); break;
            }
            o << "\n";
        }
    }
    o << "state " << r.stateHash << "\n";
    std::string body = o.str();
    char sum[40];
    // Padding to 16 digits keeps leading zeros, so the last line has the fixed length the reader
    // tests for.
    std::snprintf(sum, sizeof sum, "checksum %016llx\n", static_cast<unsigned long long>(hash(body)));
    return body + sum;
}

Recording RecordingFile::read(std::string_view text, const std::string& expectedBuild) {
    if (text.size() > kMaxBytes) throw Error("the file is too large to be a recording");
    // The length is tested before the character after the header is looked at, so a text that is
    // only the header is refused without reading past its end.
    if (text.substr(0, kHeader.size()) != kHeader || text.size() == kHeader.size() || text[kHeader.size()] != '\n')
        throw Error("not a recording of this game (no '" + std::string(kHeader) + "' header)");
    // The checksum line closes the file; everything before it must hash to it.
    if (text.empty() || text.back() != '\n') throw Error("the file is cut short (no checksum line)");
    // The search starts before the closing newline, so it finds the end of the line above; adding
    // one gives the first character of the checksum line.
    const size_t lastStart = text.find_last_of('\n', text.size() - 2) + 1;
    const std::string_view lastLine = text.substr(lastStart, text.size() - 1 - lastStart);
    if (lastLine.substr(0, 9) != "checksum " || lastLine.size() != 9 + 16)
        throw Error("the file is cut short (no checksum line)");
    uint64_t stored = 0;
    auto [end, ec] = std::from_chars(lastLine.data() + 9, lastLine.data() + lastLine.size(), stored, 16);
    if (ec != std::errc{} || end != lastLine.data() + lastLine.size()) throw Error("the checksum line is damaged");
    // The body keeps its final newline, as it did when write() hashed it. The line loop below also
    // relies on that: each search for a newline finds one.
    const std::string_view body = text.substr(0, lastStart);
    if (hash(body) != stored) throw Error("the file is damaged (its checksum does not match)");

    Recording r;
    // Fields come in a fixed order; events after "frames", the state line's hash last.
    const char* order[] = {"build", "seed", "match", "overs", "difficulty"};
    size_t field = 0;
    bool framesSeen = false, stateSeen = false;
    size_t number = 1, pos = kHeader.size() + 1;
    while (pos < body.size()) {
        const size_t nl = body.find('\n', pos);
        const Line l(body.substr(pos, nl - pos), ++number);
        pos = nl + 1;
        const std::string_view head = l.word(0);
        if (stateSeen) l.fail("nothing may follow the state line");
        if (field < std::size(order)) {
            if (head != order[field]) l.fail("expected '" + std::string(order[field]) + "'");
            l.expectWords(2);
            // The switch sees the old index and the increment moves on to the next expected field;
            // the cases must stay in step with `order`.
            switch (field++) {
            case 0:
                r.buildId = l.text(1, "the build");
                if (!expectedBuild.empty() && r.buildId != expectedBuild)
                    l.fail("recorded by build '" + r.buildId + "'; this is build '" + expectedBuild + "'");
                break;
            case 1: r.seed = l.integer<uint64_t>(1, "the seed", 0, UINT64_MAX); break;
            case 2: r.match = l.text(1, "the match"); break;
            case 3:
                if (l.word(1) != "-") r.overs = l.integer<int>(1, "the overs", 1, 50);
                break;
            case 4:
                if (l.word(1) != "-") r.difficulty = l.integer<int>(1, "the difficulty", 0, 3);
                break;
            }
        } else if (head == "pref" && !framesSeen) {
            l.expectWords(4);
            std::string key = l.text(1, "the key");
            if (key.empty()) l.fail("a stored key has no name");
            // Strictly rising keys rule out repeats by comparing with the previous key alone.
            if (!r.prefs.empty() && r.prefs.back().first >= key) l.fail("stored keys out of order or repeated");
            if (l.word(2) == "i")
                r.prefs.emplace_back(std::move(key), l.integer<int32_t>(3, "the value", INT32_MIN, INT32_MAX));
            else if (l.word(2) == "s")
                r.prefs.emplace_back(std::move(key), l.text(3, "the value"));
            else
                l.fail("a stored value is 'i' or 's'");
        } else if (head == "frames" && !framesSeen) {
            l.expectWords(2);
            r.frames = l.integer<uint64_t>(1, "the frame count", 1, kMaxFrames);
            framesSeen = true;
        } else if (head == "e" && framesSeen) {
            // The frame count is at least 1 by now, so the subtraction can't wrap. A run of 100
            // frames accepts events for frames 0 to 99.
            const uint64_t frame = l.integer<uint64_t>(1, "the frame", 0, r.frames - 1);
            if (!r.input.empty() && frame < r.input.back().frame) l.fail("events out of frame order");
            // Events of one frame share one entry: lines for frames 5, 5 and 8 give two entries.
            // The replay steps one entry per frame and depends on this.
            if (r.input.empty() || r.input.back().frame != frame) r.input.push_back({frame, false, {}});
            engine::TapedFrame& f = r.input.back();
            if (l.word(2) == "back") {
                l.expectWords(3);
                if (f.back || !f.events.empty()) l.fail("the back key comes first in its frame, once");
                f.back = true;
            } else {
                f.events.push_back(readEvent(l));
            }
        } else if (head == "state" && framesSeen) {
            l.expectWords(2);
            r.stateHash = l.integer<uint64_t>(1, "the state hash", 0, UINT64_MAX);
            stateSeen = true;
        } else {
            l.fail("'" + std::string(head) + "' is out of place or unknown");
        }
    }
    // A state line is accepted only after "frames", and "frames" only after the five fixed fields,
    // so this one flag shows that all of them were present.
    if (!stateSeen) throw Error("the recording is incomplete (no frame count or end state)");
    return r;
}

void RecordingFile::save(const std::filesystem::path& file, const Recording& recording) {
    const std::string text = write(recording);
    std::filesystem::path temp = file;
    // The text goes to a neighbouring file first and takes the real name only once it is written,
    // so a failed write leaves an earlier recording under that name untouched.
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) throw Error("cannot write '" + temp.string() + "'");
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) throw Error("cannot write '" + file.string() + "': " + ec.message());
}

Recording RecordingFile::load(const std::filesystem::path& file, const std::string& expectedBuild) {
    // Binary mode here and in save() keeps line endings as they are; a translated newline would
    // change the bytes and break the checksum.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Error("cannot read '" + file.string() + "'");
    std::ostringstream s;
    s << in.rdbuf();
    try {
        return read(s.str(), expectedBuild);
    } catch (const Error& e) {
        // Adds the path to the reader's message, which knows only the line.
        throw Error("'" + file.string() + "': " + e.what());
    }
}
