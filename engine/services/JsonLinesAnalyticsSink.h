#pragma once
#include "engine/services/AnalyticsSink.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace engine {

// Appends one JSON object per event ({"time", "session", "channel", "name", "params"}) to a file.
// When the file would grow past its cap it becomes the one kept predecessor (`name.1.jsonl`) and
// a fresh file starts. A file that cannot be opened or written is warned about once; from then on
// events are dropped for the rest of the run, so a full disk costs nothing per frame.
class JsonLinesAnalyticsSink : public AnalyticsSink {
public:
    static constexpr std::uintmax_t kDefaultCapBytes = 1024 * 1024;

    JsonLinesAnalyticsSink(std::filesystem::path file, std::string session, std::uintmax_t capBytes = kDefaultCapBytes);
    ~JsonLinesAnalyticsSink() override;
    JsonLinesAnalyticsSink(const JsonLinesAnalyticsSink&) = delete;
    JsonLinesAnalyticsSink& operator=(const JsonLinesAnalyticsSink&) = delete;

    void logEvent(const std::string& channel, const std::string& name, const Params& params) override;

    // The rotated predecessor of `file`: "analytics.jsonl" -> "analytics.1.jsonl".
    static std::filesystem::path predecessorOf(const std::filesystem::path& file);
    // A session id unique enough to tell runs apart in one file (wall clock and a random part).
    static std::string newSessionId();
    bool failed() const { return failed_; }

private:
    bool open();
    void rotate();
    void fail(const std::string& why);

    std::filesystem::path file_;
    std::string session_;
    std::uintmax_t cap_;
    std::FILE* out_ = nullptr;
    std::uintmax_t size_ = 0;
    bool failed_ = false;
};

} // namespace engine
