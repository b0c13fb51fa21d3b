/*
 * Runs LineupFile against a real folder: loading, parsing, renaming one position and replacing a
 * file atomically. The fixture gives each test an empty folder, the test plants raw bytes in it,
 * calls LineupFile and then looks at the returned names, the file, the folder listing and the
 * captured log. The two entry points treat faults differently: load answers with the built-in
 * names and tries to put a good file in place, while rename returns false and leaves a missing or
 * unreadable file as it is.
 */
#include "../../engine/core/LogCapture.h"
#include "game/lineup/LineupFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {
// Each name carries its position, from "Built 1" at index 0, so names that are shifted or swapped
// fail a comparison.
LineupFile::Names builtIn() {
    LineupFile::Names n;
    for (size_t p = 0; p < n.size(); ++p) n[p] = "Built " + std::to_string(p + 1);
    return n;
}

// Binary mode keeps the bytes as they are stored. A file that cannot be opened reads as an empty
// string.
std::string readFile(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The temporary stream closes at the end of the statement, so the text is complete before the next
// call reads it.
void writeFile(const fs::path& f, const std::string& text) { std::ofstream(f, std::ios::binary) << text; }

class LineupFileTest : public ::testing::Test {
protected:
    fs::path folder;
    void SetUp() override {
        // Process id and test name together keep tests apart when several run at the same time.
        folder = fs::temp_directory_path() / ("lineup-test-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        // A test may have taken the write permission from the folder, and without it remove_all
        // could not delete what is inside.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
    }
    fs::path file() const { return LineupFile::pathOf(folder, "India"); }
    // Nothing but the line-up file itself: no temporary left behind.
    std::vector<std::string> entries() const {
        // The iteration order is unspecified, so comparing this list as a whole works only when at
        // most one entry is expected.
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
        return out;
    }
};

TEST_F(LineupFileTest, AMissingFileIsCreatedFromTheBuiltInLineupAndReadBackTheSame) {
    const auto names = LineupFile::load(folder, "India", builtIn());
    EXPECT_EQ(names, builtIn());
    EXPECT_EQ(entries(), std::vector<std::string>{"India.xml"});
    std::string why;
    // Parsed straight from the bytes on disk, because load would answer with the built-in names
    // even if the file held nothing useful.
    const auto again = LineupFile::parse(readFile(file()), why);
    ASSERT_TRUE(again) << why;
    EXPECT_EQ(*again, builtIn());
}

TEST_F(LineupFileTest, AnExistingFileKeepsItsNamesOverTheBuiltInOnes) {
    LineupFile::Names edited = builtIn();
    edited[4] = "Kept Name";
    writeFile(file(), LineupFile::serialise(edited));
    EXPECT_EQ(LineupFile::load(folder, "India", builtIn())[4], "Kept Name");
}

// Whatever is in the way, the side gets a playable line-up, the log names the file and the
// fault, and the file is a good line-up again afterwards.
TEST_F(LineupFileTest, AFileThatIsNoLineupIsLoggedAndRewrittenFromTheBuiltIn) {
    struct Case {
        const char* what;
        std::string content; // written as the file's bytes
        bool directory;
        const char* logged;
    };
    const Case cases[] = {
        {"garbage", "\x01\x7f<<not xml at all &&", false, "not XML"},
        {"empty file", "", false, "not XML"},
        {"a folder in its place", "", true, "is a folder"},
        {"another root", "<Team><a>X</a></Team>", false, "no \"Player\" element"},
        {"positions missing", "<Player><a>One</a><b>Two</b></Player>", false, "no batting position \"c\""},
        {"cut short mid-write", "<Player><a>One</a><b>Tw", false, "not XML"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before may have left a folder at this path, and remove_all clears a folder as
        // well as a file.
        fs::remove_all(file());
        if (c.directory)
            fs::create_directory(file());
        else
            writeFile(file(), c.content);
        LogCapture log("lineup");
        const auto names = LineupFile::load(folder, "India", builtIn());
        EXPECT_EQ(names, builtIn());
        const auto errors = log.at("error");
        // With a folder in the way a second error is expected after the one that names the fault.
        // That case also skips the parse below, which needs a readable file at this path.
        ASSERT_EQ(errors.size(), c.directory ? 2u : 1u) << log.text();
        EXPECT_NE(errors[0].find(file().string()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.logged), std::string::npos) << errors[0];
        if (!c.directory) {
            std::string why;
            EXPECT_TRUE(LineupFile::parse(readFile(file()), why)) << why;
        }
        for (const std::string& e : entries()) EXPECT_EQ(e.find(".tmp"), std::string::npos) << e;
    }
}

TEST_F(LineupFileTest, AFolderThatCannotBeWrittenStillGivesAPlayableLineupAndSaysWhy) {
    // Root writes anywhere, so there the folder is made unwritable by being a file.
    fs::path target = folder;
    if (::geteuid() == 0) {
        target = folder / "not-a-folder";
        writeFile(target, "x");
    } else {
        // Read and execute still allow listing and lookup, so creating a file is the step that
        // fails.
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    }
    LogCapture log("lineup");
    EXPECT_EQ(LineupFile::load(target, "India", builtIn()), builtIn());
    const auto errors = log.at("error");
    ASSERT_EQ(errors.size(), 1u) << log.text();
    EXPECT_NE(errors[0].find("cannot create"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("built-in line-up of India"), std::string::npos) << errors[0];
    EXPECT_FALSE(LineupFile::rename(target, "India", 0, "New"));
}

TEST_F(LineupFileTest, NamesAreCleanedAsTheNameFieldCleansThem) {
    struct Case {
        std::string stored, shown;
    };
    // Control characters are dropped rather than replaced, outer blanks are trimmed and sixteen
    // characters are kept. "Cut Right Here At The Blank" therefore ends in the middle of a word as
    // "Cut Right Here A", and a name with nothing left becomes "Name".
    const Case cases[] = {
        {"Plain Name", "Plain Name"},
        {"Tab\tand\nbreak", "Tabandbreak"},
        {"An Extremely Long Cricketer Name", std::string("An Extremely Long Cricketer Name").substr(0, 16)},
        {"", "Name"},
        {"\x1b\x07", "Name"},
        {"   ", "Name"},
        {"  Padded  ", "Padded"},
        {"Cut Right Here At The Blank", "Cut Right Here A"},
        {"Sixteen Letters. More", "Sixteen Letters."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        LineupFile::Names names = builtIn();
        names[0] = c.stored;
        // Through the file as stored by hand (the escapes XML allows), and through a rename.
        writeFile(file(), "<Player><a>" + c.stored +
                              "</a><b>2</b><c>3</c><d>4</d><e>5</e><f>6</f><g>7</g>"
                              "<h>8</h><i>9</i><j>10</j><k>11</k></Player>");
        EXPECT_EQ(LineupFile::load(folder, "India", builtIn())[0], c.shown);
        ASSERT_TRUE(LineupFile::rename(folder, "India", 0, c.stored));
        EXPECT_EQ(LineupFile::load(folder, "India", builtIn())[0], c.shown);
        // "&#" opens a numeric character reference, the form in which XML text would carry an
        // escaped control character.
        EXPECT_EQ(readFile(file()).find("&#"), std::string::npos) << "no control character reaches the file";
    }
}

TEST_F(LineupFileTest, RenameReplacesOnePositionAndKeepsTheRestAndUnknownElements) {
    // The upper-case C counts as position c and has to go with it, while Captain starts with the
    // same letter but is no position and has to stay.
    writeFile(file(), "<Player><Captain>ignored</Captain><a>1</a><b>2</b><c>3</c><d>4</d><e>5</e><f>6</f>"
                      "<g>7</g><h>8</h><i>9</i><j>10</j><k>11</k><C>old upper-case twin</C></Player>");
    // Positions count from 0, so index 2 is the element c.
    ASSERT_TRUE(LineupFile::rename(folder, "India", 2, "New Three"));
    const std::string text = readFile(file());
    EXPECT_NE(text.find("<Captain>ignored</Captain>"), std::string::npos);
    EXPECT_EQ(text.find("old upper-case twin"), std::string::npos) << "every element of that position goes";
    const auto names = LineupFile::load(folder, "India", builtIn());
    EXPECT_EQ(names[2], "New Three");
    EXPECT_EQ(names[1], "2");
    EXPECT_EQ(names[10], "11");
    EXPECT_EQ(entries(), std::vector<std::string>{"India.xml"});
}

// Reading lets a later line-up element of the file win; a rename must reach the one that wins.
TEST_F(LineupFileTest, RenameHoldsInAFileOfTwoLineups) {
    const std::string lineup = "<a>1</a><b>2</b><c>3</c><d>4</d><e>5</e><f>6</f><g>7</g><h>8</h><i>9</i><j>10</j><k>11</k>";
    // Both line-ups hold the same names, so a rename that reached only the first would still load
    // "8" at index 7.
    writeFile(file(), "<Player>" + lineup + "</Player><Player>" + lineup + "</Player>");
    ASSERT_TRUE(LineupFile::rename(folder, "India", 7, "New Eight"));
    const auto names = LineupFile::load(folder, "India", builtIn());
    EXPECT_EQ(names[7], "New Eight");
    EXPECT_EQ(names[6], "7");
}

TEST_F(LineupFileTest, RenameLeavesAMissingOrBrokenFileAlone) {
    EXPECT_FALSE(LineupFile::rename(folder, "India", 0, "X")) << "no file: nothing to edit";
    EXPECT_TRUE(entries().empty());
    writeFile(file(), "garbage");
    LogCapture log("lineup");
    EXPECT_FALSE(LineupFile::rename(folder, "India", 0, "X"));
    // Where load would rewrite such a file from the built-in names, rename has none to fall back
    // on and must keep the bytes.
    EXPECT_EQ(readFile(file()), "garbage");
    EXPECT_EQ(log.at("error").size(), 1u);
}

TEST_F(LineupFileTest, AnAtomicWriteReplacesTheWholeFileOrNothing) {
    writeFile(file(), "old");
    std::string why;
    ASSERT_TRUE(LineupFile::writeAtomically(file(), "new text", why)) << why;
    EXPECT_EQ(readFile(file()), "new text");
    // A target that cannot be replaced (a folder with something in it) keeps the old state.
    const fs::path blocked = folder / "blocked.xml";
    fs::create_directories(blocked / "inside");
    EXPECT_FALSE(LineupFile::writeAtomically(blocked, "x", why));
    // The reason has to name the target, since the caller gets nothing else to report.
    EXPECT_NE(why.find(blocked.string()), std::string::npos) << why;
    EXPECT_TRUE(fs::is_directory(blocked / "inside"));
    // The failed write must also clear away its own temporary file.
    for (const std::string& e : entries()) EXPECT_EQ(e.find(".tmp"), std::string::npos) << e;
}

} // namespace
