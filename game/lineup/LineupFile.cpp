/*
 * Keeps the batting line-up of each team in an XML file of its own, with one single-letter element
 * per position under "Player". load reads the file, or writes it anew from the built-in names when
 * it is missing or cannot be used; rename changes one name in the parsed document and keeps the
 * other elements. Both save through writeAtomically, which replaces the file in one step. Names go
 * through cleanName when they are read and when they are put in, so both sides agree on their
 * form.
 */
#include "game/lineup/LineupFile.h"

#include "engine/core/Log.h"
#include "engine/ui/InputField.h"

#include <pugixml.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace LineupFile {

namespace {
constexpr const char* kRoot = "Player";

auto& log() {
    // Fetched at first use and not at program start, so it does not depend on the order in which
    // static objects are built.
    static auto logger = engine::Log::get("lineup");
    return logger;
}

std::string lower(std::string s) {
    // The parameter is unsigned because std::tolower is undefined for negative values, which bytes
    // above 127 become where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The file's bytes, or nothing with `why` (missing, a folder, unreadable).
std::optional<std::string> readAll(const fs::path& file, std::string& why) {
    std::error_code ec;
    // Opening a folder for reading can succeed and fail only at the first read, so folders are
    // sorted out beforehand and get a clear reason.
    if (fs::is_directory(file, ec)) {
        why = "is a folder, not a file";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool parseDocument(const std::string& text, pugi::xml_document& doc, std::string& why) {
    const pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size());
    if (!r) {
        why = std::string("not XML: ") + r.description() + " at offset " + std::to_string(r.offset);
        doc.reset(); // a failed parse leaves part of a tree behind
        return false;
    }
    if (!doc.child(kRoot)) {
        why = "no \"Player\" element";
        return false;
    }
    return true;
}

std::string serialiseDocument(const pugi::xml_document& doc) {
    std::ostringstream out;
    // Names are user text: control characters never reach the file as character references.
    doc.save(out, "  ", pugi::format_default | pugi::format_skip_control_chars, pugi::encoding_utf8);
    return out.str();
}

bool syncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}
} // namespace

// Position 0 is "a", 1 is "b" and so on. The position must be below kPositions, which is not
// checked here.
std::string positionName(size_t position) { return std::string(1, static_cast<char>('a' + position)); }

// The reverse of positionName, and strict: "A" and "ab" are no positions, so parse passes over
// such elements.
std::optional<size_t> positionOf(const std::string& elementName) {
    if (elementName.size() != 1 || elementName[0] < 'a' || elementName[0] >= 'a' + static_cast<int>(kPositions))
        return std::nullopt;
    return static_cast<size_t>(elementName[0] - 'a');
}

std::string cleanName(const std::string& name) {
    // Blanks around a name are no part of it (and a name of blanks alone reads back as none).
    const auto trimmed = [](std::string t) {
        const size_t first = t.find_first_not_of(' ');
        return first == std::string::npos ? std::string() : t.substr(first, t.find_last_not_of(' ') - first + 1);
    };
    // Trimmed before the limit so that leading blanks do not use it up, and again after it because
    // the cut can leave a blank at the end. If the limit were 4, "  Bob Lee" would become "Bob
    // Lee", then "Bob ", then "Bob". A name with nothing left becomes "Name", so no position is
    // ever blank.
    const std::string clean =
        trimmed(engine::InputField::sanitize(trimmed(engine::InputField::sanitize(name, 0)), kNameLimit));
    return clean.empty() ? "Name" : clean;
}

std::optional<Names> parse(const std::string& text, std::string& why) {
    pugi::xml_document doc;
    if (!parseDocument(text, doc, why)) return std::nullopt;
    Names names;
    // Kept apart from the names, because a line-up counts only when each position has an element.
    // An empty element is enough, as cleanName fills it, and a later element for the same position
    // replaces an earlier one.
    std::array<bool, kPositions> seen{};
    for (pugi::xml_node player : doc.children(kRoot))
        for (pugi::xml_node child : player.children()) {
            const auto p = positionOf(child.name());
            if (!p) continue;
            names[*p] = cleanName(child.text().get());
            seen[*p] = true;
        }
    for (size_t p = 0; p < kPositions; ++p)
        if (!seen[p]) {
            why = "no batting position \"" + positionName(p) + "\"";
            return std::nullopt;
        }
    return names;
}

std::string serialise(const Names& names) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child(kRoot);
    for (size_t p = 0; p < kPositions; ++p)
        root.append_child(positionName(p).c_str()).text().set(cleanName(names[p]).c_str());
    return serialiseDocument(doc);
}

// The text goes to a new file beside the target, which is then renamed over it, so a reader meets
// either the old content or the new. The temporary file shares the folder because a rename cannot
// cross file systems.
bool writeAtomically(const fs::path& file, const std::string& text, std::string& why) {
    const fs::path folder = file.parent_path();
    std::random_device entropy;
    const fs::path temp = file.string() + ".tmp" + std::to_string(entropy() % 1000000);
    // O_EXCL makes this fail if the name is already taken, so a file left by another writer is
    // never written into.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = "cannot create " + temp.string() + ": " + std::strerror(errno);
        return false;
    }
    size_t done = 0;
    // One write may take only part of the bytes or be interrupted by a signal. If 600 of 1000 are
    // taken, done is 600 and the next call offers the remaining 400.
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    // The bytes must be on disk before the rename, or a power cut could leave the real name on an
    // incomplete file.
    const bool written = done == text.size() && ::fsync(fd) == 0;
    // Saved before close, which may change errno. A failed rename sets it afterwards, so the
    // message below picks the one that fits.
    const int writeError = errno;
    ::close(fd);
    if (!written || ::rename(temp.c_str(), file.c_str()) != 0) {
        why = std::string("cannot write ") + file.string() + ": " + std::strerror(written ? errno : writeError);
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    }
    syncFolder(folder); // the rename itself survives a power cut only once the folder is on disk
    return true;
}

fs::path pathOf(const fs::path& folder, const std::string& team) { return folder / (team + ".xml"); }

Names load(const fs::path& folder, const std::string& team, const Names& builtIn) {
    const fs::path file = pathOf(folder, team);
    std::error_code ec;
    std::string why;
    // exists follows links and is false for one whose target is gone. The second test catches that
    // case, so it is logged as an unreadable file and not taken for a missing one.
    if (fs::exists(file, ec) || fs::is_symlink(file, ec)) {
        if (auto text = readAll(file, why))
            if (auto names = parse(*text, why)) return *names;
        log()->error("{}: {}; rewriting it from the built-in line-up", file.string(), why);
    }
    if (!writeAtomically(file, serialise(builtIn), why))
        log()->error("{}; playing the built-in line-up of {} without a file", why, team);
    Names clean;
    // Cleaned just as serialise does it, so the names returned now are those a later load reads
    // from the file.
    for (size_t p = 0; p < kPositions; ++p) clean[p] = cleanName(builtIn[p]);
    return clean;
}

bool rename(const fs::path& folder, const std::string& team, size_t position, const std::string& name) {
    const fs::path file = pathOf(folder, team);
    std::error_code ec;
    // Without a file there is nothing to edit, and the call fails without a log entry; creating
    // the file is left to load.
    if (position >= kPositions || !fs::exists(file, ec)) return false;
    std::string why;
    pugi::xml_document doc;
    const auto text = readAll(file, why);
    if (!text || !parseDocument(*text, doc, why)) {
        log()->error("{}: {}; the new name is not kept", file.string(), why);
        return false;
    }
    // Reading goes through every line-up element and the last name of a position counts, so the
    // old name goes from all of them and the new one comes last.
    const std::string element = positionName(position);
    pugi::xml_node last;
    for (pugi::xml_node root : doc.children(kRoot)) {
        last = root;
        for (pugi::xml_node child = root.first_child(); child;) {
            // Taken before the removal, since a removed node no longer leads to its neighbour.
            pugi::xml_node next = child.next_sibling();
            // Compared in lower case, so an element "A" is removed along with "a", although
            // reading would pass over it.
            if (lower(child.name()) == element) root.remove_child(child);
            child = next;
        }
    }
    if (!last) {
        log()->error("{}: no line-up in it; the new name is not kept", file.string());
        return false;
    }
    last.append_child(element.c_str()).text().set(cleanName(name).c_str());
    if (!writeAtomically(file, serialiseDocument(doc), why)) {
        log()->error("{}; the new name lasts until the game closes", why);
        return false;
    }
    return true;
}

} // namespace LineupFile
