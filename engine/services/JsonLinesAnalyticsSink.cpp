/*
 * Writes analytics events to a size-capped file, one JSON line each. The file is opened by the
 * first event, not by the constructor, and size_ then tracks its length so that logEvent can
 * rotate before a line would pass the cap. Open, rename and write errors all end in fail, which
 * closes the file and sets failed_; after that logEvent returns at once.
 */
#include "engine/services/JsonLinesAnalyticsSink.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <random>

namespace engine {

namespace {
auto& log() {
    static auto logger = Log::get("services");
    return logger;
}

// UTC with milliseconds: lines from different runs sort by time.
std::string utcNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t secs = std::chrono::system_clock::to_time_t(now);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    gmtime_r(&secs, &tm);
    char text[64];
    // tm counts years from 1900 and months from 0. Fixed widths with leading zeros are what make
    // text order match time order.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
    return text;
}
} // namespace

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(std::filesystem::path file, std::string session, std::uintmax_t capBytes)
    : file_(std::move(file)), session_(std::move(session)), cap_(capBytes) {}

JsonLinesAnalyticsSink::~JsonLinesAnalyticsSink() {
    if (out_) std::fclose(out_);
}

std::filesystem::path JsonLinesAnalyticsSink::predecessorOf(const std::filesystem::path& file) {
    std::filesystem::path p = file;
    return p.replace_filename(file.stem().string() + ".1" + file.extension().string());
}

std::string JsonLinesAnalyticsSink::newSessionId() {
    // Not the game's Random: analytics must not move a seeded match's draws.
    std::random_device device;
    const auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
    char text[40];
    std::snprintf(text, sizeof text, "%llx-%08x", static_cast<unsigned long long>(stamp), device());
    return text;
}

// Sets the flag that stops later events, so the warning appears once. out_ is cleared so the
// destructor does not close it again.
void JsonLinesAnalyticsSink::fail(const std::string& why) {
    failed_ = true;
    if (out_) std::fclose(out_);
    out_ = nullptr;
    log()->warn("analytics: {}: {}; events of this run are not kept", file_.string(), why);
}

bool JsonLinesAnalyticsSink::open() {
    out_ = std::fopen(file_.string().c_str(), "ab");
    if (!out_) {
        fail(std::strerror(errno));
        return false;
    }
    std::error_code ec;
    // Appending continues an earlier run's file, so its present length counts towards the cap. If
    // the length cannot be read, counting starts at 0.
    const auto size = std::filesystem::file_size(file_, ec);
    size_ = ec ? 0 : size;
    return true;
}

void JsonLinesAnalyticsSink::rotate() {
    // Closed before the rename and cleared, so a failing rename does not make fail close it twice.
    std::fclose(out_);
    out_ = nullptr;
    std::error_code ec;
    std::filesystem::rename(file_, predecessorOf(file_), ec); // replaces the older predecessor
    if (ec) {
        fail("cannot rotate: " + ec.message());
        return;
    }
    // The old name is free again, so this creates an empty file and resets size_ to its length. A
    // failure here shows up to logEvent through failed_.
    open();
}

void JsonLinesAnalyticsSink::logEvent(const std::string& channel, const std::string& name, const Params& params) {
    if (failed_) return;
    if (!out_ && !open()) return;
    const nlohmann::json event = {
        {"time", utcNow()}, {"session", session_}, {"channel", channel}, {"name", name}, {"params", params}};
    const std::string line = event.dump() + "\n";
    // With a cap of 1000 and 950 bytes written, a 60-byte line rotates first. An empty file is
    // never rotated, so a line longer than the whole cap is still written, alone at the start of a
    // file.
    if (size_ > 0 && size_ + line.size() > cap_) {
        rotate();
        if (failed_) return;
    }
    // Flushing each line hands it to the system before the game goes on, and brings out write
    // errors that buffering would hide until later.
    if (std::fwrite(line.data(), 1, line.size(), out_) != line.size() || std::fflush(out_) != 0) {
        fail(std::strerror(errno));
        return;
    }
    size_ += line.size();
}

} // namespace engine
