#include "engine/driver/Driver.h"

#include <cmath>
#include <sstream>

namespace engine {

namespace {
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
} // namespace

Driver::Driver(std::function<void()> stepFrame) : step_(std::move(stepFrame)) {}

void Driver::addCommand(const std::string& verb, Validator validate, Handler handle) {
    verbs_[verb] = {std::move(validate), std::move(handle)};
}

long Driver::parseInt(const std::string& s, const char* what) {
    size_t used = 0;
    long v = 0;
    try {
        v = std::stol(s, &used);
    } catch (const std::exception&) {
        used = 0;
    }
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
    if (used != s.size() || s.empty() || !std::isfinite(v))
        throw std::invalid_argument(std::string(what) + " '" + s + "' is not a number");
    return v;
}

void Driver::expectArgs(const Command& c, size_t min, size_t max) {
    if (c.args.size() < min || c.args.size() > max) {
        std::string want = min == max ? std::to_string(min) : std::to_string(min) + " to " + std::to_string(max);
        throw std::invalid_argument("'" + c.verb + "' takes " + want + " argument(s), got " +
                                    std::to_string(c.args.size()));
    }
}

void Driver::parse(const std::string& text, const std::string& sourceName) {
    source_ = sourceName;
    script_.clear();
    std::istringstream in(text);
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
        auto where = [&] { return sourceName + ":" + std::to_string(lineNo) + ": '" + raw + "': "; };
        std::vector<std::string> words;
        try {
            words = split(body, lineNo);
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument(where() + e.what());
        }
        if (words.empty()) continue;
        Command c{lineNo, raw, words[0], {words.begin() + 1, words.end()}};
        auto it = verbs_.find(c.verb);
        if (it == verbs_.end()) throw std::invalid_argument(where() + "unknown command '" + c.verb + "'");
        try {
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
            verbs_.at(c.verb).handle(c);
        } catch (const DriverFailure& e) {
            throw DriverFailure(source_ + ":" + std::to_string(c.line) + ": '" + c.text + "': " + e.what());
        }
    }
}

} // namespace engine
