/*
 * Turns script text into a checked list of commands and then executes them in order. Verbs must be
 * registered before parse(), which looks each one up, runs its validator and appends the command
 * to script_; run() later walks that list and calls the handlers, which advance frames through
 * step_. Errors travel as exceptions: std::invalid_argument for text or arguments rejected while
 * parsing, DriverFailure for a command that fails while running. Both get the source name, line
 * number and line text added on the way out.
 */
#include "engine/driver/Driver.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string_view>

namespace engine {

namespace {
// A quote opens a quoted word only where a word starts; there it may enclose blanks or nothing at
// all, so "" gives one empty argument. The line: type "My Panel/Name" Bob gives the three words
// type, My Panel/Name and Bob.
std::vector<std::string> split(const std::string& line, int lineNo) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= line.size()) break;
        std::string word;
        if (line[i] == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos)
                throw std::invalid_argument("line " + std::to_string(lineNo) + ": unterminated quote");
            word = line.substr(i + 1, end - i - 1);
            // Step past the closing quote, which is not part of the word.
            i = end + 1;
        } else {
            size_t end = i;
            while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
            word = line.substr(i, end - i);
            i = end;
        }
        words.push_back(word);
    }
    return words;
}
// A day in seconds, 86400; the message in parseSeconds spells out the same limit, so the two must
// change together.
constexpr double kLongestWait = 24 * 60 * 60;

// Where `text` stops being UTF-8 text a person could have written (a control byte other than tab
// and line ends, or a malformed sequence); npos when it is text.
size_t firstNonText(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            if ((b < 0x20 && b != '\t' && b != '\n' && b != '\r') || b == 0x7F) return i;
            ++i;
            continue;
        }
        // Lead byte: the sequence length and the lowest code point it may carry (no overlong forms).
        size_t len = 0;
        uint32_t cp = 0, least = 0;
        if ((b & 0xE0) == 0xC0)
            len = 2, cp = b & 0x1Fu, least = 0x80;
        else if ((b & 0xF0) == 0xE0)
            len = 3, cp = b & 0x0Fu, least = 0x800;
        else if ((b & 0xF8) == 0xF0)
            len = 4, cp = b & 0x07u, least = 0x10000;
        else
            return i;
        // A sequence cut short by the end of the text is malformed, and this check also keeps the
        // loop below within the string.
        if (i + len > text.size()) return i;
        for (size_t k = 1; k < len; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80) return i;
            // Each continuation byte adds six bits: C3 A9 starts with cp = 3, and (3 << 6) | 0x29
            // gives 0xE9.
            cp = (cp << 6) | (c & 0x3Fu);
        }
        // Rejects overlong forms (C0 80 gives 0, below 0x80), values past the end of Unicode, and
        // surrogates, which UTF-8 may not carry.
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return i;
        i += len;
    }
    return std::string::npos;
}

// Counts the line ends before the offset, so an offset in the first line gives 1.
int lineAt(const std::string& text, size_t offset) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}
} // namespace

Driver::Driver(std::function<void()> stepFrame) : step_(std::move(stepFrame)) {}

// Registering a verb again replaces its earlier entry. The validator may be empty, the handler may
// not, since run() calls it without a check.
void Driver::addCommand(const std::string& verb, Validator validate, Handler handle) {
    verbs_[verb] = {std::move(validate), std::move(handle)};
}

long Driver::parseInt(const std::string& s, const char* what) {
    size_t used = 0;
    long v = 0;
    try {
        v = std::stol(s, &used);
    } catch (const std::exception&) {
        // Text with no number and a number too large for long both end here; the comparison below
        // then fails because no characters count as used.
        used = 0;
    }
    // All characters must be consumed, so "12x" fails with used = 2. The empty string needs its
    // own test because 0 equals its size.
    if (used != s.size() || s.empty())
        throw std::invalid_argument(std::string(what) + " '" + s + "' is not an integer");
    return v;
}

double Driver::parseNumber(const std::string& s, const char* what) {
    size_t used = 0;
    double v = 0;
    try {
        v = std::stod(s, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // std::stod also reads "inf" and "nan", so finiteness is checked here; callers can then
    // compare ranges without meeting a NaN.
    if (used != s.size() || s.empty() || !std::isfinite(v))
        throw std::invalid_argument(std::string(what) + " '" + s + "' is not a number");
    return v;
}

double Driver::parseSeconds(const std::string& s, const char* what) {
    const double v = parseNumber(s, what);
    if (v < 0 || v > kLongestWait)
        throw std::invalid_argument(std::string(what) + " '" + s + "' is not a time from 0 to 86400 seconds");
    return v;
}

long Driver::parseCount(const std::string& s, const char* what) {
    const long v = parseInt(s, what);
    if (v < 0) throw std::invalid_argument(std::string(what) + " '" + s + "' is negative");
    return v;
}

void Driver::expectArgs(const Command& c, size_t min, size_t max) {
    if (c.args.size() < min || c.args.size() > max) {
        // A fixed count reads as "2", a range as "1 to 3".
        std::string want = min == max ? std::to_string(min) : std::to_string(min) + " to " + std::to_string(max);
        throw std::invalid_argument("'" + c.verb + "' takes " + want + " argument(s), got " +
                                    std::to_string(c.args.size()));
    }
}

void Driver::parse(const std::string& text, const std::string& sourceName) {
    source_ = sourceName;
    // Each parse replaces the previous script.
    script_.clear();
    // A byte-order mark is how some editors start a UTF-8 file; it is not part of the first line.
    const std::string_view bom = "\xEF\xBB\xBF";
    const size_t start = std::string_view(text).substr(0, bom.size()) == bom ? bom.size() : 0;
    // The bytes of a file that is not text are not repeated: they could be anything, terminal
    // controls included.
    if (const size_t bad = firstNonText(text); bad != std::string::npos) {
        char hex[8];
        // Widening through unsigned char keeps a byte such as 0xFF from being sign-extended and
        // overrunning the two hex digits.
        std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(static_cast<unsigned char>(text[bad])));
        throw std::invalid_argument(sourceName + ":" + std::to_string(lineAt(text, bad)) +
                                    ": not a text script (byte " + hex + " at offset " + std::to_string(bad) +
                                    " is not UTF-8 text)");
    }
    std::istringstream in(text.substr(start));
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::string body = raw;
        // '#' starts a comment unless it sits inside quotes.
        bool quoted = false;
        for (size_t i = 0; i < body.size(); ++i) {
            if (body[i] == '"') quoted = !quoted;
            if (body[i] == '#' && !quoted) {
                body.resize(i);
                break;
            }
        }
        // Evaluated only when a line fails; it captures by reference, so it reports the current
        // line number and the raw line, comment included.
        auto where = [&] { return sourceName + ":" + std::to_string(lineNo) + ": '" + raw + "': "; };
        std::vector<std::string> words;
        try {
            words = split(body, lineNo);
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument(where() + e.what());
        }
        // Blank lines and pure comment lines still counted in lineNo, so reported numbers match
        // the file.
        if (words.empty()) continue;
        Command c{lineNo, raw, words[0], {words.begin() + 1, words.end()}};
        auto it = verbs_.find(c.verb);
        if (it == verbs_.end()) throw std::invalid_argument(where() + "unknown command '" + c.verb + "'");
        try {
            // Validators see only the arguments, not the state of the program, because no frame of
            // this script has run yet.
            if (it->second.validate) it->second.validate(c);
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument(where() + e.what());
        }
        script_.push_back(std::move(c));
    }
}

void Driver::run() {
    for (const Command& c : script_) {
        try {
            // The lookup succeeds because parse() accepted only registered verbs and none are ever
            // removed. The first failure leaves the loop, so later commands do not run.
            verbs_.at(c.verb).handle(c);
        } catch (const DriverFailure& e) {
            throw DriverFailure(source_ + ":" + std::to_string(c.line) + ": '" + c.text + "': " + e.what());
        }
    }
}

} // namespace engine
