#pragma once
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A failed expectation or command of a script: reported with the script line, exit status 1.
struct DriverFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Runs driver scripts: UTF-8 text (a byte-order mark and CRLF line ends are fine), one command per
// line, '#' starts a comment. The whole script is parsed before the first frame, so a line that
// does not parse fails the run before anything happens.
class Driver {
public:
    struct Command {
        int line = 0;
        std::string text; // the line as written, for messages
        std::string verb;
        std::vector<std::string> args; // "quoted words" keep their blanks, without the quotes
    };
    // Checks a command's arguments at parse time; throws std::invalid_argument with the reason.
    using Validator = std::function<void(const Command&)>;
    // Executes a command; may advance frames through stepFrame(). Throws DriverFailure.
    using Handler = std::function<void(const Command&)>;

    explicit Driver(std::function<void()> stepFrame);

    void addCommand(const std::string& verb, Validator validate, Handler handle);
    // Parses the script text; throws std::invalid_argument naming the line on the first bad one.
    void parse(const std::string& text, const std::string& sourceName);
    // Runs every parsed command; a failure is rethrown with its line number.
    void run();

    // For handlers
    void stepFrame() { step_(); }
    void frames(long n) {
        for (long i = 0; i < n; ++i) step_();
    }
    static long parseInt(const std::string& s, const char* what);
    static double parseNumber(const std::string& s, const char* what);
    // A time to wait or to allow: 0 to a day; a negative time would quietly run nothing.
    static double parseSeconds(const std::string& s, const char* what);
    // A count of frames or repeats: 0 or more.
    static long parseCount(const std::string& s, const char* what);
    static void expectArgs(const Command& c, size_t min, size_t max);

private:
    struct Verb {
        Validator validate;
        Handler handle;
    };
    std::function<void()> step_;
    std::map<std::string, Verb> verbs_;
    std::vector<Command> script_;
    std::string source_;
};

} // namespace engine
