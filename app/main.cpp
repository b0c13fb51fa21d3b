// The command line of the game.
#include "app/AppRoot.h"
#include "app/CommandLine.h"
#include "engine/core/Application.h"
#include "engine/prefs/RecordBook.h"
#include "game/record/MatchRecords.h"
#include "game/record/MatchReport.h"
#include "game/replay/BuildId.h"
#include "game/replay/RecordingFile.h"
#include "game/replay/ReplaySession.h"
#include "game/scenes/CricketGame.h"
#include "game/scenes/StartupScene.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {
// A replay plays in a folder of its own unless told where: the player's progress stays as it is.
std::string temporaryFolder() {
    // mkdtemp puts the chosen name in place of the X's inside the string itself, so pattern comes
    // back as the folder made.
    std::string pattern = (std::filesystem::temp_directory_path() / "cricket-replay-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the replay");
    return pattern;
}
} // namespace

int main(int argc, char** argv) {
    auto parsed = app::CommandLine::parse(argc, argv, std::cout, std::cerr);
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    app::CommandLine& line = std::get<app::CommandLine>(parsed);
    app::AppOptions& o = line.app;
    GameOptions& game = line.game;
    std::string replayFolder; // made for the replay, removed after it

    if (!line.replayFile.empty()) {
        // A recording of another build, or a damaged one, stops the run before anything is touched.
        Recording recording;
        try {
            recording = RecordingFile::load(line.replayFile, buildId());
        } catch (const RecordingFile::Error& e) {
            std::cerr << "cricket: cannot replay " << e.what() << "\n";
            return 2;
        }
        // The recording sets what the command line refuses beside --replay, so no option given is
        // overwritten; its frame count becomes the run's limit.
        o.seed = recording.seed;
        o.frames = static_cast<long>(recording.frames);
        game.match = recording.match;
        game.overs = recording.overs;
        game.difficulty = recording.difficulty;
        try {
            // replayFolder stays empty when --data-dir was given, and so a folder of the user's
            // choosing is not removed at the end.
            if (o.dataDir.empty()) o.dataDir = replayFolder = temporaryFolder();
        } catch (const std::exception& e) {
            std::cerr << "cricket: " << e.what() << "\n";
            return 2;
        }
        ReplaySession::startReplay(std::move(recording));
        o.fixedStep = true;
    }
    if (!line.recordFile.empty()) {
        // The seed is fixed here so that the recording can carry it.
        if (!o.seed) o.seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        Recording header;
        header.buildId = buildId();
        header.seed = *o.seed;
        header.match = game.match;
        header.overs = game.overs;
        header.difficulty = game.difficulty;
        ReplaySession::startRecording(line.recordFile, std::move(header));
        o.fixedStep = true;
    }
    // parse has copied the seed already, but a replay or a recording may have set it since.
    game.seed = o.seed;
    // fixedStep is true here for just the recorded and replayed runs, so both leave the title out
    // and their frames match.
    StartupScene::skipTitle = o.fixedStep;

    app::GameHooks hooks;
    // Called from AppRoot::run once the data path is set, so records.db lands in the folder chosen
    // there. Both stores are open before storeOpened, and the game is set up last.
    hooks.setUp = [&game] {
        // The ball-by-ball record sits beside the progress: a replay's folder has its own.
        engine::RecordBook::open(engine::Application::persistentDataPath / "records.db");
        ReplaySession::storeOpened();
        CricketGame::setUp(game);
    };
    hooks.stateLine = &CricketGame::stateLine;
    hooks.addDriverCommands = &CricketGame::addDriverCommands;
    hooks.stopped = &CricketGame::stopped;
    if (ReplaySession::recording() || ReplaySession::replaying()) {
        hooks.beforeInput = &ReplaySession::beforeInput;
        hooks.afterInput = &ReplaySession::afterInput;
    }
    // Runs before the record book is closed below, because the report is written from the stored
    // matches. The report is written even when ReplaySession::finish gave a status, and a failure
    // to write it gives 1 only where that status was 0.
    hooks.finish = [&reportFile = line.reportFile](uint64_t run) {
        const bool taped = ReplaySession::recording() || ReplaySession::replaying();
        int status = taped ? ReplaySession::finish(run, CricketGame::stateLine()) : 0;
        if (reportFile.empty()) return status;
        try {
            MatchReport::write(reportFile, MatchRecords::all());
        } catch (const std::exception& e) {
            std::cerr << "cricket: " << e.what() << "\n";
            status = status ? status : 1;
        }
        return status;
    };
    const int status = app::AppRoot::run(o, hooks);
    engine::RecordBook::close();
    std::error_code ignored;
    // With an error code remove_all does not throw: a folder that cannot be removed leaves the
    // status as it was.
    if (!replayFolder.empty()) std::filesystem::remove_all(replayFolder, ignored);
    return status;
}
