/*
 * Copies one tag's warnings and errors into memory by adding a sink of its own to that tag's
 * logger. Construction attaches the sink and destruction takes it off again, so only messages
 * logged in between are kept.
 */
#pragma once
#include "engine/core/Log.h"

#include <spdlog/sinks/ostream_sink.h>

#include <algorithm>
#include <sstream>
#include <string>

// The warnings one subsystem's logger wrote while this lives, one per line.
class LogCapture {
public:
    explicit LogCapture(const std::string& tag) : logger_(engine::Log::get(tag)) {
        sink_ = std::make_shared<spdlog::sinks::ostream_sink_mt>(text_);
        sink_->set_pattern("%l|%v");
        sink_->set_level(spdlog::level::warn);
        logger_->sinks().push_back(sink_);
    }
    ~LogCapture() {
        auto& sinks = logger_->sinks();
        // Removes just this capture's sink. Left in the list, it would go on writing to a text_
        // that no longer exists.
        sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
    }
    std::string text() const { return text_.str(); }
    int warnings() const {
        const std::string t = text_.str();
        return static_cast<int>(std::count(t.begin(), t.end(), '\n'));
    }

private:
    std::shared_ptr<spdlog::logger> logger_;
    std::ostringstream text_;
    std::shared_ptr<spdlog::sinks::ostream_sink_mt> sink_;
};
