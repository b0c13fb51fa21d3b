/*
 * Loads JSON and reads it through nodes that check each value's type and range. Every node carries
 * its path from the root, and each step down extends it, so a failure can name both the file and
 * the field. Read and parse errors are turned into JsonError as well, which leaves callers one
 * exception type to handle.
 */
#include "engine/core/JsonFile.h"

#include "engine/core/AssetFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace engine {

namespace {

// "line:column" of the byte at `offset` (1-based, as the JSON reader counts).
std::string position(const std::string& text, size_t offset) {
    // Takes a count of bytes read, so the last one counted is the place reported: for "{", a
    // newline and "x", offset 3 gives "2:1".
    int line = 1, column = 0;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 0;
        } else {
            ++column;
        }
    }
    // An offset of 0, or one that ends on a newline, leaves the column at 0, which is raised to 1.
    return std::to_string(line) + ":" + std::to_string(std::max(column, 1));
}

// %g keeps six significant digits and drops trailing zeros, so the float nearest 0.1 prints as
// 0.1.
std::string shortest(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

} // namespace

// The resolved path becomes the source name, so later errors show where the file was really looked
// for.
JsonFile JsonFile::load(const std::filesystem::path& file) {
    const std::filesystem::path resolved = AssetFile::path(file);
    std::string text;
    try {
        text = AssetFile::read(resolved);
    } catch (const AssetFileError& e) {
        throw JsonError(e.what());
    }
    return parse(text, resolved.string());
}

JsonFile JsonFile::parse(const std::string& text, const std::string& sourceName) {
    try {
        return JsonFile(sourceName, nlohmann::json::parse(text));
    } catch (const nlohmann::json::parse_error& e) {
        std::string what = e.what();
        // Keep the reader's reason, without its own prefix and position.
        if (size_t at = what.find("column "); at != std::string::npos)
            if (size_t colon = what.find(": ", at); colon != std::string::npos) what = what.substr(colon + 2);
        throw JsonError(sourceName + ":" + position(text, e.byte) + ": " + what);
    } catch (const nlohmann::json::out_of_range& e) {
        // A number too large for a double is reported apart from syntax errors, without a place.
        throw JsonError(sourceName + ": " + e.what());
    }
}

JsonNode JsonFile::root() const { return JsonNode(*doc_, "", *name_); }

// Always throws, and the readers below rely on that: they go on to use the value without a further
// check. A message reads like "game.json: waves[2].speed: missing".
void JsonNode::fail(const std::string& message) const {
    throw JsonError(*file_ + ": " + (path_.empty() ? "" : path_ + ": ") + message);
}

JsonNode JsonNode::operator[](const char* key) const {
    if (!value_->is_object()) fail("expected an object");
    const std::string path = path_.empty() ? key : path_ + "." + key;
    const auto it = value_->find(key);
    // There is no child value to point at, so the parent's value stands in; the error needs only
    // the child's path.
    if (it == value_->end()) JsonNode(*value_, path, *file_).fail("missing");
    return JsonNode(*it, path, *file_);
}

// Does not throw: a value that is not an object simply has no keys. A key set to null counts as
// present.
bool JsonNode::has(const char* key) const { return value_->is_object() && value_->contains(key); }

// Catches misspelt optional fields, which would otherwise go unnoticed. The first unknown key ends
// the check.
void JsonNode::allowOnly(std::initializer_list<const char*> keys) const {
    if (!value_->is_object()) fail("expected an object");
    for (const auto& item : value_->items()) {
        const std::string& key = item.key();
        const bool known = std::any_of(keys.begin(), keys.end(), [&key](const char* k) { return key == k; });
        if (!known) JsonNode(item.value(), path_.empty() ? key : path_ + "." + key, *file_).fail("unknown field");
    }
}

size_t JsonNode::size() const {
    if (!value_->is_array()) fail("expected an array");
    return value_->size();
}

// With count 2 and exact false, one element fails as "expected at least 2 points, found 1" when
// `what` is "points".
size_t JsonNode::arraySize(const char* what, size_t count, bool exact) const {
    const size_t n = size();
    if (n < count || (exact && n != count))
        fail("expected " + std::string(exact ? "" : "at least ") + std::to_string(count) + " " + what + ", found " +
             std::to_string(n));
    return n;
}

JsonNode JsonNode::at(size_t index) const {
    // The message gives the length needed, one more than the index: at(2) on two elements asks for
    // at least 3.
    if (!value_->is_array() || index >= value_->size())
        fail("expected an array of at least " + std::to_string(index + 1));
    return JsonNode((*value_)[index], path_ + "[" + std::to_string(index) + "]", *file_);
}

float JsonNode::number() const {
    if (!value_->is_number()) fail("expected a number");
    const float v = value_->get<float>();
    // A value that fits a double but not a float, such as 1e300, is turned away here.
    if (!std::isfinite(v)) fail("expected a finite number");
    return v;
}

float JsonNode::number(float lo, float hi) const {
    const std::string range = "[" + shortest(lo) + ", " + shortest(hi) + "]";
    // Checked before number() so that a wrong type is also reported with the allowed range. Both
    // ends are allowed.
    if (!value_->is_number()) fail("expected a number in " + range);
    const float v = number();
    if (v < lo || v > hi) fail("expected a number in " + range + ", found " + shortest(v));
    return v;
}

int JsonNode::integer() const {
    // Goes by how the number is written: 3 passes, 3.0 is a floating-point value and fails.
    if (!value_->is_number_integer()) fail("expected an integer");
    constexpr auto lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // Compared in the stored 64-bit type, before narrowing: 4294967297 would otherwise wrap to 1.
    // Unsigned values get their own test because a huge one read as signed could turn negative.
    if (value_->is_number_unsigned() ? value_->get<std::uint64_t>() > std::uint64_t{hi}
                                     : value_->get<std::int64_t>() < lo || value_->get<std::int64_t>() > hi)
        fail("integer out of range");
    return value_->get<int>();
}

// Both limits are allowed values; integer() has already ruled out fractions and overflow.
int JsonNode::integer(int lo, int hi) const {
    const int v = integer();
    if (v < lo || v > hi) fail(std::to_string(v) + " is outside " + std::to_string(lo) + " to " + std::to_string(hi));
    return v;
}

int JsonNode::atLeast(int lo) const {
    const int v = integer();
    if (v < lo) fail(std::to_string(v) + " is below " + std::to_string(lo));
    return v;
}

bool JsonNode::boolean() const {
    if (!value_->is_boolean()) fail("expected true or false");
    return value_->get<bool>();
}

// No conversion takes place: the number 5 is refused, not read as "5".
std::string JsonNode::string() const {
    if (!value_->is_string()) fail("expected a string");
    return value_->get<std::string>();
}

std::string JsonNode::nonEmptyString() const {
    std::string s = string();
    // Only zero length is refused; a string of spaces passes.
    if (s.empty()) fail("must not be empty");
    return s;
}

} // namespace engine
