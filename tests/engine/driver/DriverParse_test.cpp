#include "engine/driver/Driver.h"

#include <gmock/gmock.h>

using engine::Driver;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {
// A driver with one command that records what ran, and the number checks a script can use.
struct ParseFixture : ::testing::Test {
    std::vector<std::string> ran;
    Driver driver{[] {}};
    void SetUp() override {
        driver.addCommand(
            "say", [](const Driver::Command& c) { Driver::expectArgs(c, 1, 1); },
            [this](const Driver::Command& c) { ran.push_back(c.args[0]); });
        driver.addCommand(
            "wait", [](const Driver::Command& c) { Driver::parseSeconds(c.args.at(0), "seconds"); }, nullptr);
        driver.addCommand(
            "frames", [](const Driver::Command& c) { Driver::parseCount(c.args.at(0), "frames"); }, nullptr);
    }
    std::string refusal(const std::string& text) {
        try {
            driver.parse(text, "s.txt");
        } catch (const std::invalid_argument& e) {
            return e.what();
        }
        return "";
    }
};
} // namespace

// Editors on other systems start the file with a byte-order mark and end lines with CRLF: the
// script reads the same as a plain one.
TEST_F(ParseFixture, AByteOrderMarkAndCrlfLineEndsReadAsPlainText) {
    driver.parse("\xEF\xBB\xBFsay one\r\nsay two\r\n# done\r\n", "s.txt");
    driver.run();
    EXPECT_EQ(ran, (std::vector<std::string>{"one", "two"}));
    // Only a leading mark is skipped; elsewhere it is an ordinary character of a word.
    EXPECT_THAT(refusal("say one\n\xEF\xBB\xBFsay two"), HasSubstr("s.txt:2:"));
}

// A file that is not text is refused with its line and the offending byte's value, never its raw
// bytes (which could be terminal controls).
TEST_F(ParseFixture, ANonTextScriptIsRefusedWithoutEchoingIt) {
    struct Case {
        std::string text;
        const char* where;
    };
    const Case cases[] = {
        {std::string("say a\nsay \x00\x1B[2J", 13), "s.txt:2: not a text script (byte 0x00 at offset 10"},
        {"say \x1B]0;owned\x07", "s.txt:1: not a text script (byte 0x1B at offset 4"},
        {"say a\n\nsay \xFF\xFE", "s.txt:3: not a text script (byte 0xFF at offset 11"},
        {"say \xC0\xAF", "byte 0xC0 at offset 4"}, // an overlong '/'
        {"say \xED\xA0\x80", "byte 0xED at offset 4"}, // a lone surrogate
        {"say \xE2\x82", "byte 0xE2 at offset 4"}, // cut short at the end
        {"say \x7F", "byte 0x7F"},
    };
    for (const Case& c : cases) {
        const std::string why = refusal(c.text);
        EXPECT_THAT(why, HasSubstr(c.where)) << why;
        EXPECT_THAT(why, Not(HasSubstr("say"))) << why;
        for (char ch : why) EXPECT_TRUE(ch >= 0x20 && ch < 0x7F) << why;
    }
    EXPECT_EQ(refusal("say \"Zoë\tMüller\" # ünïcode\n"), "");
}

// Negative or absurd waits would quietly run nothing or overflow the frame count; the script is
// refused before its first frame with the line that asks for them.
TEST_F(ParseFixture, WaitsAndCountsOutsideTheirSenseAreRefusedAtParseTime) {
    struct Case {
        const char* line;
        const char* why; // empty: accepted
    };
    const Case cases[] = {
        {"wait 0", ""},
        {"wait 2.5", ""},
        {"wait 86400", ""},
        {"wait -3", "seconds '-3' is not a time from 0 to 86400 seconds"},
        {"wait 1e300", "is not a time"},
        {"wait nan", "seconds 'nan' is not a number"},
        {"wait inf", "is not a number"},
        {"frames 0", ""},
        {"frames -5", "frames '-5' is negative"},
        {"frames 2.5", "is not an integer"},
    };
    for (const Case& c : cases) {
        const std::string why = refusal(std::string("say x\n") + c.line);
        if (*c.why == '\0') {
            EXPECT_EQ(why, "") << c.line;
        } else {
            EXPECT_THAT(why, HasSubstr("s.txt:2:")) << c.line;
            EXPECT_THAT(why, HasSubstr(c.why)) << c.line;
        }
    }
}
