/*
 * Writes the fanfares, tunes and anthems as notes on a Track and returns the finished samples.
 * Small instrument helpers turn a pitch and a length into an oscillator with an envelope, and the
 * pieces lay out melody, chords, bass and drums with them, converting beats to seconds. Effects go
 * over the whole mix, so they follow the last note, and the finishing call for a one-shot or a
 * loop comes last. The anthem is composed by rule, with its random choices seeded from the team
 * number.
 */
#include "game/audio/MusicSynth.h"

#include "engine/audio/SynthPercussion.h"
#include "engine/audio/SynthTrack.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

namespace sounds {
using namespace engine::synth;

namespace {
// A note of a written part: when and how long in beats, and its MIDI pitch.
struct Note {
    float beat;
    float beats;
    float pitch;
};

// Instruments: each adds one note to a track.
void brass(Track& t, double start, double gate, float pitch, float amp, float brightness = 1.0f) {
    t.note(start, gate, amp, Envelope{0.035f, 0.25f, 0.75f, 0.12f}, BrassOsc(midiHz(pitch), brightness));
}

// A triad as one voice: its quality, which note is lowest, and that note's pitch.
struct Chord {
    Wavetable::Triad quality;
    int inversion;
    float lowest;
};

// The table and the frequency must be asked for with the same quality and inversion, as these two
// helpers do, or the chord would sound at the wrong pitches.
const Wavetable& chordTable(const Chord& c) { return Wavetable::triad(c.quality, c.inversion); }
float chordHz(const Chord& c) { return Wavetable::triadFundamental(c.quality, c.inversion, midiHz(c.lowest)); }

void pad(Track& t, double start, double gate, const Chord& c, float amp) {
    t.note(start, gate, amp, Envelope{0.09f, 0.6f, 0.85f, 0.3f}, LoopOsc(chordTable(c), chordHz(c)));
}

void stab(Track& t, double start, const Chord& c, float amp) {
    t.note(start, 0.12, amp, Envelope{0.003f, 0.08f, 0.0f, 0.05f}, Osc(chordTable(c), chordHz(c)));
}

void bassNote(Track& t, double start, double gate, float pitch, float amp) {
    const float hz = midiHz(pitch);
    // Notes longer than half a second take LoopOsc, shorter ones Osc, with the same table and
    // envelope. The 0.2 s notes of the menu tune take the second way, an anthem slot of about 1.4
    // s the first.
    if (gate > 0.5)
        t.note(start, gate, amp, Envelope{0.004f, 0.2f, 0.55f, 0.06f}, LoopOsc(Wavetable::bass(), hz));
    else
        t.note(start, gate, amp, Envelope{0.004f, 0.2f, 0.55f, 0.06f}, Osc(Wavetable::bass(), hz));
}

void lead(Track& t, double start, double gate, float pitch, float amp) {
    const float hz = midiHz(pitch);
    t.note(start, gate, amp, Envelope{0.006f, 0.18f, 0.6f, 0.08f}, Osc(Wavetable::square(hz), hz));
}

void bell(Track& t, double start, float pitch, float amp) {
    // The table is built at the first bell and shared by later ones. C++ runs this initialisation
    // once even if several threads arrive together, which matters as clips may be made in
    // parallel.
    static const Wavetable kBell = [] {
        const float partials[] = {1.0f, 0.0f, 0.25f, 0.0f, 0.08f};
        return Wavetable::partials(partials);
    }();
    t.note(start, 0.25, amp, Envelope{0.002f, 0.2f, 0.0f, 0.08f}, Osc(kBell, midiHz(pitch)));
}

// Turns a written part from beats into seconds, shifted by offset. Half a beat at 140 bpm comes
// out as 0.214 s; the caller's lambda then shortens it to leave a gap before the next note.
template <class Play>
void play(std::span<const Note> part, double beat, double offset, Play instrument) {
    for (const Note& n : part) instrument(offset + n.beat * beat, n.beats * beat, n.pitch);
}

// ---- Anthems ------------------------------------------------------------------------------

// Scale steps to semitones; steps beyond the octave continue upwards.
int semitone(const std::array<int, 7>& scale, int step) {
    // Integer division rounds towards zero, so negative steps are shifted by 6 first to round
    // down. Step -1 gives octave -1 and index 6, in major 11 - 12 = -1 semitone; plain division
    // would give octave 0 and a negative index.
    const int octave = step >= 0 ? step / 7 : (step - 6) / 7;
    return 12 * octave + scale[static_cast<size_t>(step - 7 * octave)];
}

constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 11}; // raised seventh: a strong cadence

// Opening motifs in scale steps, one per team before they repeat (with another key and tempo).
constexpr std::array<std::array<int, 3>, 16> kMotifs{{
    {0, 2, 4},
    {4, 3, 2},
    {0, 4, 7},
    {4, 4, 5},
    {2, 1, 0},
    {0, -1, 0},
    {4, 7, 5},
    {0, 0, 2},
    {7, 4, 2},
    {2, 4, 5},
    {4, 2, 0},
    {0, 2, 0},
    {5, 4, 2},
    {0, 4, 2},
    {7, 6, 4},
    {2, 2, 4},
}};

// Chord progressions as scale degrees of the chord roots; the last is always the tonic.
constexpr std::array<std::array<int, 4>, 5> kProgressions{{
    {0, 3, 4, 0},
    {0, 5, 4, 0},
    {0, 1, 4, 0},
    {0, 4, 3, 0},
    {0, 3, 1, 0},
}};

// Rhythms of one chord slot, in beats.
constexpr std::array<std::array<float, 4>, 5> kSlotRhythms4{{
    {1.0f, 1.0f},
    {1.5f, 0.5f},
    {0.5f, 0.5f, 1.0f},
    {1.0f, 0.5f, 0.5f},
    {0.75f, 0.25f, 1.0f},
}};
// Each row adds up to three beats, as each row above adds up to two, so a slot is filled exactly.
// Entries left out are zero, which ends the loop that reads a rhythm.
constexpr std::array<std::array<float, 4>, 4> kSlotRhythms3{{
    {2.0f, 1.0f},
    {1.0f, 1.0f, 1.0f},
    {1.5f, 0.5f, 1.0f},
    {1.0f, 0.5f, 0.5f, 1.0f},
}};

// The quality of the triad built on a scale step, from its third and fifth.
Wavetable::Triad triadOn(const std::array<int, 7>& scale, int step) {
    const int third = semitone(scale, step + 2) - semitone(scale, step);
    const int fifth = semitone(scale, step + 4) - semitone(scale, step);
    // In major, step 1 has a third of 5 - 2 = 3 and a fifth of 9 - 2 = 7, so it is minor. In
    // kMinor, step 4 has a third of 11 - 7 = 4, so the raised seventh makes that chord major.
    if (third == 3) return fifth == 6 ? Wavetable::Triad::Diminished : Wavetable::Triad::Minor;
    return Wavetable::Triad::Major;
}

// The chord tone (in scale steps) nearest to `from`.
int nearestChordTone(int root, int from) {
    int best = root, bestDistance = 1000;
    for (int octave = -1; octave <= 2; ++octave)
        for (int tone : {0, 2, 4}) {
            const int step = root + tone + 7 * octave;
            const int d = std::abs(step - from);
            // Candidates rise in pitch and only a strictly smaller distance replaces the best, so
            // a tie goes to the lower tone: with root 0 and from 3, step 2 wins over step 4.
            if (d < bestDistance) {
                best = step;
                bestDistance = d;
            }
        }
    return best;
}
} // namespace

std::vector<float> fourSting() {
    Track t(1.3f);
    constexpr double kStep = 0.085;
    const float arpeggio[] = {62, 66, 69, 74}; // D major, rising
    // Each note enters 85 ms after the one before and is held that much less, so all four are
    // released together at 0.72 s.
    for (int i = 0; i < 4; ++i) brass(t, i * kStep, 0.72 - i * kStep, arpeggio[i], 0.3f);
    brass(t, 3 * kStep, 0.72 - 3 * kStep, 50, 0.22f, 0.7f);
    t.paste(timpaniStroke(midiHz(38), 0.25f), 3 * kStep, 0.3f);
    t.soften();
    t.room(0.25f, 1.0f, 0.45f);
    return t.finishOneShot(0.85f);
}

std::vector<float> sixSting() {
    Track t(2.2f);
    for (int i = 0; i < 3; ++i) brass(t, 0.1 * i, 0.07, 69, 0.3f); // triplet pick-up
    constexpr double kChord = 0.3, kHold = 1.0;
    for (float p : {62.0f, 66.0f, 69.0f, 74.0f}) brass(t, kChord, kHold, p, 0.24f);
    brass(t, kChord, kHold, 50, 0.22f, 0.7f);
    // The top note joins a quarter of a second late and is shortened by the same amount, so it
    // ends with the chord at 1.3 s.
    brass(t, kChord + 0.25, kHold - 0.25, 78, 0.2f);
    t.paste(timpaniStroke(midiHz(38), 0.3f), kChord, 0.35f);
    crash(t, kChord, 0.22f);
    t.soften();
    t.room(0.3f, 1.1f, 0.5f);
    return t.finishOneShot(0.85f);
}

std::vector<float> cheerleaderTune() {
    constexpr double kBeat = 60.0 / 140.0;
    Track t(4.2f);
    static constexpr Note kLead[] = {
        {0, .5f, 76},    {.5f, .5f, 76}, {1, .5f, 81},    {1.5f, .5f, 76}, {2, .5f, 85},    {2.5f, .5f, 83},
        {3, 1, 81},      {4, .5f, 78},   {4.5f, .5f, 81}, {5, .5f, 83},    {5.5f, .5f, 81}, {6, .5f, 80},
        {6.5f, .5f, 83}, {7, .5f, 85},   {7.5f, .5f, 83}, {8, 1, 81},
    };
    play(kLead, kBeat, 0, [&](double at, double len, float p) { lead(t, at, len * 0.8, p, 0.2f); });
    // A on beats 0-3, D on 4-5, E on 6-7, A to finish.
    using T = Wavetable::Triad;
    // The inversions keep the chords close together: A in root position and D with its fifth
    // lowest both sit on 57, and E with its third lowest on 56. The lowest voice moves by a
    // semitone at most.
    auto chordAt = [](int beat) -> Chord {
        if (beat < 4 || beat >= 8) return {T::Major, 0, 57};
        if (beat < 6) return {T::Major, 2, 57};
        return {T::Major, 1, 56};
    };
    auto rootAt = [](int beat) { return beat < 4 || beat >= 8 ? 45.0f : beat < 6 ? 50.0f : 40.0f; };
    for (int b = 0; b < 8; ++b) {
        stab(t, b * kBeat, chordAt(b), 0.14f);
        for (int half = 0; half < 2; ++half) bassNote(t, (b + 0.5 * half) * kBeat, 0.18, rootAt(b), 0.3f);
        kick(t, b * kBeat, 0.5f);
        if (b % 2) clap(t, b * kBeat, 0.35f);
        hat(t, (b + 0.5) * kBeat, 0.12f, false);
    }
    pad(t, 8 * kBeat, 0.35, chordAt(8), 0.16f);
    bassNote(t, 8 * kBeat, 0.4, 45, 0.3f);
    kick(t, 8 * kBeat, 0.5f);
    clap(t, 8 * kBeat, 0.35f);
    crash(t, 8 * kBeat, 0.18f);
    t.room(0.15f, 0.8f, 0.35f);
    return t.finishOneShot(0.85f);
}

std::vector<float> menuMusic() {
    constexpr double kBeat = 60.0 / 128.0, kBar = 4 * kBeat;
    // The length is exactly eight bars, 32 beats of 60 / 128 s or 15 s, so the repeat falls on the
    // beat.
    Track t(static_cast<float>(8 * kBar), 1.5f);
    // G D Em C | G D C D: the last bar leads back to the top.
    using T = Wavetable::Triad;
    // This table, kChords and kRoots run in parallel, one entry per bar, and a changed chord must
    // be changed in all three. Bar 2 is E minor: tones 55, 59, 64, the triad with its third lowest
    // on 55, and the bass on 40.
    static constexpr std::array<std::array<float, 3>, 8> kChordTones{{
        {55, 59, 62},
        {54, 57, 62},
        {55, 59, 64},
        {55, 60, 64},
        {55, 59, 62},
        {54, 57, 62},
        {55, 60, 64},
        {54, 57, 62},
    }};
    static constexpr std::array<Chord, 8> kChords{{
        {T::Major, 0, 55},
        {T::Major, 1, 54},
        {T::Minor, 1, 55},
        {T::Major, 2, 55},
        {T::Major, 0, 55},
        {T::Major, 1, 54},
        {T::Major, 2, 55},
        {T::Major, 1, 54},
    }};
    static constexpr std::array<float, 8> kRoots{43, 38, 40, 36, 43, 38, 36, 38};
    // The tune enters at beat 16, halfway, and its last note ends at beat 32, where the loop
    // starts over.
    static constexpr Note kMelody[] = {
        {16, .5f, 74},  {16.5f, .5f, 71}, {17, .5f, 74}, {17.5f, .5f, 76}, {18, 1, 74},      {19, 1, 71},
        {20, .5f, 69},  {20.5f, .5f, 71}, {21, 1, 74},   {22, .5f, 78},    {22.5f, .5f, 76}, {23, 1, 74},
        {24, .5f, 76},  {24.5f, .5f, 79}, {25, .5f, 76}, {25.5f, .5f, 74}, {26, 1, 72},      {27, 1, 76},
        {28, 1.5f, 74}, {29.5f, .5f, 76}, {30, 1, 78},   {31, 1, 81},
    };
    play(kMelody, kBeat, 0, [&](double at, double len, float p) { lead(t, at, len * 0.85, p, 0.13f); });
    for (int bar = 0; bar < 8; ++bar) {
        const double b0 = bar * kBar;
        const Chord& chord = kChords[static_cast<size_t>(bar)];
        pad(t, b0, kBar, chord, 0.09f);
        for (int beat = 0; beat < 4; ++beat) stab(t, b0 + (beat + 0.5) * kBeat, chord, 0.1f);
        const float root = kRoots[static_cast<size_t>(bar)];
        // Semitones above the bar's root for its eight half beats: the octave on the third and
        // seventh, the fifth on the last to lead into the next bar.
        const float line[] = {0, 0, 12, 0, 0, 0, 12, 7};
        for (int e = 0; e < 8; ++e) bassNote(t, b0 + e * 0.5 * kBeat, 0.2, root + line[e], 0.28f);
        // Bell arpeggio over the first half, under the tune in the second.
        const auto& tones = kChordTones[static_cast<size_t>(bar)];
        const float arp[] = {tones[0] + 12, tones[1] + 12, tones[2] + 12, tones[1] + 12};
        for (int e = 0; e < 8; ++e) bell(t, b0 + e * 0.5 * kBeat, arp[e % 4], bar < 4 ? 0.09f : 0.045f);
        for (int beat = 0; beat < 4; ++beat) {
            kick(t, b0 + beat * kBeat, 0.36f);
            if (beat % 2) clap(t, b0 + beat * kBeat, 0.28f);
            hat(t, b0 + (beat + 0.5) * kBeat, 0.1f, bar == 7 && beat == 3);
        }
    }
    crash(t, 0, 0.15f);
    t.room(0.18f, 1.0f, 0.4f);
    return t.finishLoop(0.8f);
}

std::vector<float> anthem(int team) {
    // The order of the draws is part of the tune: first progression, then tempo, then rhythm and
    // melody slot by slot. Adding, removing or moving a draw changes the anthems.
    Noise rng(0xA47E0000u + static_cast<uint32_t>(team) * 7919u);
    const bool waltz = team % 4 == 3; // three in a bar
    const auto& scale = team % 5 == 4 ? kMinor : kMajor;
    // As 7 and 12 share no factor, twelve teams in a row get twelve different keys: team 0 gives
    // 58, team 1 gives 65, team 2 gives 60, and team 12 is back at 58.
    const int tonic = 58 + (team * 7) % 12; // melody's tonic, Bb3 to A4: a key per team
    const int beatsPerSlot = waltz ? 3 : 2;
    const auto& progression = kProgressions[static_cast<size_t>(rng.range(0, static_cast<int>(kProgressions.size())))];
    // The quicker waltz makes up for its longer slots: 12 beats at 120 bpm last 6 s, 8 beats at 84
    // bpm about 5.7 s.
    const double beat = 60.0 / ((waltz ? 120.0 : 84.0) + rng.uniform(-4.0f, 4.0f));

    // The melody: the team's motif, then a walk that lands on a chord tone at each slot and ends
    // on the tonic, held.
    struct Tone {
        double start, length;
        int step;
    };
    std::vector<Tone> melody;
    const auto& motif = kMotifs[static_cast<size_t>(team) % kMotifs.size()];
    int step = motif[0];
    size_t motifIndex = 0;
    for (size_t slot = 0; slot + 1 < progression.size(); ++slot) {
        const int root = progression[slot];
        double at = static_cast<double>(slot) * beatsPerSlot;
        // The bounds 4 and 5 are the row counts of the two rhythm tables and must follow when rows
        // are added or removed.
        const float* rhythm = waltz ? kSlotRhythms3[static_cast<size_t>(rng.range(0, 4))].data()
                                    : kSlotRhythms4[static_cast<size_t>(rng.range(0, 5))].data();
        for (int i = 0; i < 4 && rhythm[i] > 0.0f; ++i) {
            // The index runs on across slots, so when the first rhythm has only two notes, the
            // motif's third note opens the second slot.
            if (motifIndex < motif.size()) {
                step = motif[motifIndex++];
            } else if (i == 0) {
                step = nearestChordTone(root, step + rng.range(-2, 3));
            } else {
                // Mostly the line moves one step towards the next chord's nearest tone, to arrive
                // there by the change; a note already on such a tone steps down. The other draws
                // allow a leap of two steps or a repeat.
                const int toward = nearestChordTone(progression[slot + 1], step) > step ? 1 : -1;
                step += rng.chance(0.7f) ? toward : rng.range(-2, 3);
            }
            // Holds the melody in a playable span: in major, from 3 semitones below the tonic to
            // 16 above.
            step = std::clamp(step, -2, 9);
            melody.push_back({at, rhythm[i], step});
            at += rhythm[i];
        }
    }
    const double finalAt = static_cast<double>(progression.size() - 1) * beatsPerSlot;
    // Step 7 is the tonic an octave up. The ending takes whichever tonic is nearer: from step 3 it
    // falls to 0, from step 4 it rises to 7.
    melody.push_back({finalAt, static_cast<double>(beatsPerSlot), step > 3 ? 7 : 0});

    const double end = (finalAt + beatsPerSlot) * beat;
    Track t(static_cast<float>(end + 0.7));
    for (const Tone& n : melody)
        brass(t, n.start * beat, n.length * beat * 0.92, static_cast<float>(tonic + semitone(scale, n.step)), 0.3f);
    for (size_t slot = 0; slot < progression.size(); ++slot) {
        const int root = progression[slot];
        const double at = static_cast<double>(slot) * beatsPerSlot * beat;
        const double len = beatsPerSlot * beat;
        // Chords sit an octave below the melody's tonic and the bass two octaves below. With tonic
        // 58 and root 3 in major, the chord starts on 58 - 12 + 5 = 51 and the bass plays 39.
        pad(t, at, len, Chord{triadOn(scale, root), 0, static_cast<float>(tonic - 12 + semitone(scale, root))}, 0.2f);
        bassNote(t, at, len, static_cast<float>(tonic - 24 + semitone(scale, root)), 0.28f);
    }
    // One stroke is rendered and pasted at different levels, tuned to the tonic in the bass
    // octave.
    const std::vector<float> drum = timpaniStroke(midiHz(static_cast<float>(tonic - 24)), 0.22f);
    for (size_t slot = 0; slot + 1 < progression.size(); slot += waltz ? 1 : 2)
        t.paste(drum, static_cast<double>(slot) * beatsPerSlot * beat, 0.3f);
    // A roll into the last chord, a cymbal on it.
    for (int i = 0; i < 6; ++i) t.paste(drum, finalAt * beat - (6 - i) * 0.06, 0.05f + 0.02f * static_cast<float>(i));
    // The roll climbs from 0.05, 0.36 s before this point, to 0.15, 0.06 s before it, so this
    // stroke stands out as the arrival.
    t.paste(drum, finalAt * beat, 0.38f);
    crash(t, finalAt * beat, 0.12f);
    t.soften();
    t.room(0.3f, 1.2f, 0.5f);
    return t.finishOneShot(0.85f);
}

} // namespace sounds
