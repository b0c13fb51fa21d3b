/*
 * Keeps one session for the whole process and lets its mode decide what each hook does. A
 * recording collects the store and then the input of each frame into the tape, and finish() saves
 * it; a replay takes a finished tape, overwrites the store from it and feeds its input back
 * through the same frame numbers. The mode must be set before the store opens, or storeOpened()
 * neither captures nor restores anything.
 */
#include "game/replay/ReplaySession.h"

#include "engine/core/Log.h"
#include "game/replay/RecordingFile.h"

#include <iostream>

namespace {
enum class Mode { None, Record, Replay };

struct Session {
    Mode mode = Mode::None;
    std::filesystem::path file;
    Recording tape;
    size_t next = 0; // the next recorded frame to feed
};

Session& session() {
    static Session s;
    return s;
}
} // namespace

void ReplaySession::startRecording(const std::filesystem::path& file, Recording header) {
    Session& s = session();
    // Starting from a fresh Session drops the tape and the position left by an earlier run.
    s = Session{};
    s.mode = Mode::Record;
    s.file = file;
    s.tape = std::move(header);
    // Only the header's descriptive fields are kept; the store is captured in storeOpened() and
    // the input frame by frame.
    s.tape.prefs.clear();
    s.tape.input.clear();
}

void ReplaySession::startReplay(Recording recording) {
    Session& s = session();
    s = Session{};
    s.mode = Mode::Replay;
    s.tape = std::move(recording);
}

void ReplaySession::reset() { session() = Session{}; }
bool ReplaySession::recording() { return session().mode == Mode::Record; }
bool ReplaySession::replaying() { return session().mode == Mode::Replay; }

void ReplaySession::storeOpened() {
    Session& s = session();
    using engine::PlayerPrefs;
    if (s.mode == Mode::Record) s.tape.prefs = PlayerPrefs::entries();
    if (s.mode != Mode::Replay) return;
    // The match starts from the progress it was recorded with, not the one in this folder.
    PlayerPrefs::DeleteAll();
    for (const auto& [key, value] : s.tape.prefs) {
        if (std::holds_alternative<int32_t>(value))
            PlayerPrefs::SetInt(key, std::get<int32_t>(value));
        else
            PlayerPrefs::SetString(key, std::get<std::string>(value));
    }
    PlayerPrefs::Save();
}

void ReplaySession::beforeInput(uint64_t frame) {
    Session& s = session();
    if (s.mode != Mode::Replay) return;
    const std::vector<engine::TapedFrame>& input = s.tape.input;
    // With input taped for frames 3 and 7, frame 3 feeds entry 0, frames 4 to 6 inject null and
    // frame 7 feeds entry 1. The match is exact, so frames must be passed one by one from zero: a
    // skipped taped frame would hold back all later input.
    const bool due = s.next < input.size() && input[s.next].frame == frame;
    engine::InputTape::inject(due ? &input[s.next] : nullptr);
    if (due) ++s.next;
}

void ReplaySession::afterInput(uint64_t frame) {
    Session& s = session();
    if (s.mode != Mode::Record) return;
    engine::TapedFrame taped;
    if (engine::InputTape::capture(frame, taped)) s.tape.input.push_back(std::move(taped));
}

int ReplaySession::finish(uint64_t frames, const std::string& stateLine) {
    Session& s = session();
    const uint64_t stateHash = RecordingFile::hash(stateLine);
    auto log = engine::Log::get("replay");
    if (s.mode == Mode::Record) {
        s.tape.frames = frames;
        s.tape.stateHash = stateHash;
        try {
            RecordingFile::save(s.file, s.tape);
            log->info("recorded {} frames ({} with input) to {}", frames, s.tape.input.size(), s.file.string());
        } catch (const RecordingFile::Error& e) {
            std::cerr << "cricket: no recording: " << e.what() << "\n";
            return 1;
        }
    } else if (s.mode == Mode::Replay) {
        // Both must agree: the same final state reached after another number of frames still
        // counts as a different run.
        if (frames != s.tape.frames || stateHash != s.tape.stateHash) {
            std::cerr << "cricket: the replay went differently from the recording (after " << frames << " of "
                      << s.tape.frames << " frames)\n";
            return 1;
        }
        log->info("replayed {} frames: the run ended as recorded", frames);
    }
    return 0;
}
