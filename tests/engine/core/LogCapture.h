#pragma once
#include "engine/core/Log.h"

#include <spdlog/sinks/ostream_sink.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// Collects what one subsystem's logger writes while it lives, one "level|text" line per entry.
class LogCapture {
public:
    explicit LogCapture(const std::string& tag) : logger_(engine::Log::get(tag)) {
        sink_ = std::make_shared<spdlog::sinks::ostream_sink_mt>(text_);
        sink_->set_pattern("%l|%v");
        logger_->sinks().push_back(sink_);
    }
    ~LogCapture() {
        auto& sinks = logger_->sinks();
        sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The texts logged at `level` ("error", "warning", "debug" ...).
    std::vector<std::string> at(const std::string& level) const {
        std::vector<std::string> out;
        std::istringstream lines(text_.str());
        const std::string prefix = level + "|";
        for (std::string line; std::getline(lines, line);)
            if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size()));
        return out;
    }
    // Everything captured, as "level|text" lines.
    std::string text() const { return text_.str(); }

private:
    std::shared_ptr<spdlog::logger> logger_;
    std::ostringstream text_;
    std::shared_ptr<spdlog::sinks::ostream_sink_mt> sink_;
};
