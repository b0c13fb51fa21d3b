#include "../../support/ScratchPath.h"
#include "engine/core/JsonFile.h"
#include "game/match/DeliveryTable.h"
#include "game/match/OutcomeTable.h"
#include "game/match/StartLights.h"
#include "game/match/StrokeModel.h"
#include "game/presentation/LessonTable.h"
#include "game/scenes/CutScenePlacements.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

using ::testing::HasSubstr;
using P = BallThrowPower;
using S = PlayerAnimState;
using C = BallHitCase;
using T = TitorialManager::TitiralState;
namespace fs = std::filesystem;

namespace {

constexpr float kTimefactor = 0.01655383f; // the ball's clock factor
constexpr float kContacts[] = {1.0f, 3.0f, 5.0f}; // distances from the stumps where the bat meets the ball
constexpr float kSideways[] = {-1.8f, 0.0f, 1.8f}; // the contact's random sideways factor

// Every contact the bat can make with a ball at its normal force (0, or -1 once a tutorial ends).
void forEachContact(const std::function<void(const ShotInput&)>& f) {
    for (float d : kContacts)
        for (float force : {-1.0f, 0.0f})
            for (float r : kSideways) f(ShotInput{d, force, 0.0f, kTimefactor, r, false});
}

float speed(const engine::Vector3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// Where a shot goes: +x the off side, -x the leg side, +z in front of the batsman, -z behind.
enum Side { Leg = -1, Straight = 0, Off = 1 };
enum End { Behind = -1, Front = 1 };

} // namespace

// Each stroke and class sends the ball into its part of the field: the side (with no sideways
// factor), in front or behind, lofted or along the ground, at a speed the ball can carry.
TEST(StrokeModel, EveryShotGoesWhereItsStrokeIsPlayed) {
    struct Case {
        S stroke;
        C casee;
        Side side;
        End end;
        bool lofted;
    };
    const Case cases[] = {
        {S::pull, C::BEST, Leg, Front, true},
        {S::straight, C::BEST, Leg, Front, true},
        {S::straight, C::BAD, Leg, Front, true},
        {S::sweep, C::BEST, Leg, Behind, true},
        {S::sweep, C::BAD, Leg, Behind, true},
        {S::cover, C::BEST, Off, Front, false},
        {S::cover, C::BAD, Off, Behind, true},
        {S::cut, C::BEST, Off, Front, true},
        {S::cut, C::AVG, Off, Front, false},
        {S::cut, C::BAD, Off, Front, true},
        {S::reverse, C::BEST, Off, Behind, false},
        {S::hock, C::BEST, Leg, Front, true},
        {S::helicoptor, C::BEST, Straight, Front, true},
        {S::helicoptor, C::AVG, Straight, Front, false},
        {S::defence, C::BEST, Off, Front, true},
        {S::flick, C::BEST, Straight, Front, false},
        {S::flick, C::AVG, Straight, Front, false},
        {S::uper, C::BEST, Off, Front, true},
        {S::drive, C::BEST, Leg, Front, false},
        {S::drive, C::AVG, Leg, Front, false},
        {S::drive, C::BAD, Off, Behind, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stroke " + std::to_string(static_cast<int>(c.stroke)) + " class " +
                     std::to_string(static_cast<int>(c.casee)));
        forEachContact([&](const ShotInput& in) {
            const Shot shot = StrokeModel::shotFor(c.stroke, c.casee, in);
            ASSERT_TRUE(shot.hit);
            ASSERT_TRUE(shot.velocity.has_value());
            const engine::Vector3 v = *shot.velocity;
            EXPECT_EQ(v.z > 0 ? Front : Behind, c.end) << "d " << in.distance << " r " << in.r;
            if (c.lofted) {
                EXPECT_GT(v.y, 0.0f);
            } else {
                EXPECT_EQ(v.y, 0.0f);
            }
            if (in.r == 0.0f) {
                EXPECT_EQ(v.x > 0 ? Off : v.x < 0 ? Leg : Straight, c.side) << "d " << in.distance;
            }
            EXPECT_GE(speed(v), 2.0f);
            EXPECT_LE(speed(v), 80.0f);
        });
    }
}

// The six-and-cheer belongs to BEST shots only; the strokes that never reach the ball never touch
// it, and the upper cut reaches only a ball right at the batsman.
TEST(StrokeModel, ContactsAndCheersFollowTheirRules) {
    for (int s = 0; s <= static_cast<int>(S::gotHit); ++s)
        for (C c : {C::AVG, C::BAD}) EXPECT_EQ(StrokeModel::shotFor(static_cast<S>(s), c, {}).cheer, 0.0f) << s;
    for (S s : {S::idle, S::front, S::square, S::leave, S::gotHit}) {
        const Shot shot = StrokeModel::shotFor(s, C::BEST, {});
        EXPECT_FALSE(shot.hit) << static_cast<int>(s);
        EXPECT_FALSE(shot.velocity || shot.shift || shot.resetGround) << static_cast<int>(s);
    }
    EXPECT_TRUE(StrokeModel::shotFor(S::uper, C::BEST, ShotInput{5.9f}).hit);
    EXPECT_FALSE(StrokeModel::shotFor(S::uper, C::BEST, ShotInput{6.0f}).hit);
    EXPECT_GT(StrokeModel::shotFor(S::sweep, C::BEST, {}).cheer, 0.0f);
    // A blocked ball that is not a BEST block stays on its path to the keeper, touched by the bat.
    for (C c : {C::AVG, C::BAD}) {
        const Shot block = StrokeModel::shotFor(S::defence, c, {});
        EXPECT_TRUE(block.hit) << static_cast<int>(c);
        EXPECT_FALSE(block.velocity) << static_cast<int>(c);
    }
}

// An armed loft lifts the ball higher for every lofted BEST shot, through the force and lift it
// gives the ball and, for the sweep, its own steeper shot.
TEST(StrokeModel, AnArmedLoftLiftsTheBallHigher) {
    for (S s : {S::pull, S::sweep, S::hock, S::helicoptor, S::uper}) {
        SCOPED_TRACE(static_cast<int>(s));
        const ShotInput plain{3.0f, 0.0f, 0.0f, kTimefactor, 0.5f, false};
        ShotInput lofted = plain;
        lofted.force = 5.5f;
        lofted.height = 1.0f;
        lofted.loftReady = true;
        EXPECT_GT(StrokeModel::shotFor(s, C::BEST, lofted).velocity->y,
                  StrokeModel::shotFor(s, C::BEST, plain).velocity->y);
    }
    ShotInput sweep{3.0f, 0.0f, 0.0f, kTimefactor, 0.5f, false};
    const float flat = StrokeModel::shotFor(S::sweep, C::BEST, sweep).velocity->y;
    sweep.loftReady = true;
    EXPECT_GT(StrokeModel::shotFor(S::sweep, C::BEST, sweep).velocity->y, flat);
}

// Every delivery the table knows has an answer: a stroke that connects fully and really moves the
// ball (a BEST class for a stroke that never reaches the ball would be no answer at all).
TEST(OutcomeTableData, EveryTabledDeliveryHasABestAnswerThatStrikesTheBall) {
    for (int p = 0; p <= static_cast<int>(P::FLIPPER); ++p) {
        bool answered = false;
        for (int s = 1; s <= 14; ++s)
            if (OutcomeTable::lookup(static_cast<P>(p), s) == C::BEST) {
                const Shot shot = StrokeModel::shotFor(static_cast<S>(s), C::BEST, ShotInput{3.0f});
                answered = answered || (shot.hit && shot.velocity && speed(*shot.velocity) > 2.0f);
            }
        EXPECT_TRUE(answered) << "delivery " << p;
    }
}

// Every type can be bowled: the computer bowler's draws hold each type once, the draw range grows
// over by over within the table, and each type's pitch marker lies on the pitch in front of the
// batsman.
TEST(DeliveryTableData, EveryTypeIsDrawnOnceAndMarkedOnThePitch) {
    std::set<P> drawn;
    for (int d = 0; d < 12; ++d) {
        ASSERT_TRUE(DeliveryTable::forDraw(d).has_value()) << d;
        EXPECT_TRUE(drawn.insert(DeliveryTable::forDraw(d)->type).second) << "draw " << d;
    }
    EXPECT_FALSE(DeliveryTable::forDraw(12).has_value());
    for (int over = 0; over < 6; ++over) {
        EXPECT_LE(DeliveryTable::drawRange(over), DeliveryTable::drawRange(over + 1));
        EXPECT_LE(DeliveryTable::drawRange(over), 12);
        // The computer bowler never bowls a full toss.
        for (int d = 0; d < DeliveryTable::drawRange(over); ++d)
            EXPECT_NE(DeliveryTable::forDraw(d)->type, P::FULLTOSS);
    }
    for (int t = 0; t < 12; ++t) {
        const DeliveryTable::Marker m = DeliveryTable::markerFor(static_cast<P>(t));
        EXPECT_LT(std::abs(m.x), 1.5f) << t;
        EXPECT_LT(m.z, 0.0f) << t;
        EXPECT_GT(m.z, -10.0f) << t;
        EXPECT_LE(m.picture, 5);
        EXPECT_GE(m.picture, 0);
    }
}

// The tutorial runs its lessons one after another to the end, each teaching a stroke that strikes
// the ball, and its fixed shot goes where that stroke's best shot goes.
TEST(LessonTableData, LessonsChainToTheEndAndTeachRealStrokes) {
    const std::vector<Lesson>& lessons = LessonTable::all();
    ASSERT_FALSE(lessons.empty());
    std::set<T> visited;
    for (const Lesson* l = &lessons.front(); l; l = LessonTable::find(l->next)) {
        ASSERT_TRUE(visited.insert(l->lesson).second) << "the lessons loop";
        if (!LessonTable::find(l->next)) {
            EXPECT_EQ(l->next, T::DONE);
        }
    }
    EXPECT_EQ(visited.size(), lessons.size()) << "a lesson the tutorial never reaches";
    for (const Lesson& l : lessons) {
        SCOPED_TRACE(static_cast<int>(l.lesson));
        EXPECT_TRUE(DeliveryTable::forDraw(l.draw).has_value());
        forEachContact([&](const ShotInput& in) {
            const engine::Vector3 lesson = l.shot.evaluate(in);
            const engine::Vector3 best = *StrokeModel::shotFor(l.stroke, C::BEST, in).velocity;
            EXPECT_EQ(lesson.z > 0, best.z > 0);
            if (in.r == 0.0f) {
                EXPECT_EQ(lesson.x > 0, best.x > 0);
            }
            EXPECT_GT(lesson.y, 0.0f); // every lesson's shot leaves the ground
        });
    }
}

TEST(StartLightsData, TheLightsGoRedOrangeGreenWithinAFewSeconds) {
    const auto& steps = StartLights::get().steps;
    float total = 0;
    for (const auto& s : steps) total += s.seconds;
    EXPECT_GT(total, 1.0f);
    EXPECT_LT(total, 8.0f);
    EXPECT_GT(steps[0].bar.r, steps[0].bar.g); // red
    EXPECT_GT(steps[2].bar.g, steps[2].bar.r); // green
}

namespace {

// A copy of a shipped tuning file with one edit, in a folder of its own.
class BrokenTuning : public ::testing::Test {
protected:
    void SetUp() override {
        dir = scratchPath("cricket_tuning_test");
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The complaint of `load` for `file` with `from` replaced by `to` (which must be there).
    std::string complaint(const char* file, const std::string& from, const std::string& to,
                          const std::function<void(const fs::path&)>& load) {
        std::ifstream in(fs::path(ENGINE_ASSET_DIR) / file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t at = text.find(from);
        if (at == std::string::npos) return "(the edit does not apply: " + from + ")";
        text.replace(at, from.size(), to);
        const fs::path path = dir / fs::path(file).filename();
        std::ofstream(path) << text;
        try {
            load(path);
        } catch (const engine::JsonError& e) {
            return e.what();
        }
        return "(loaded without complaint)";
    }

    fs::path dir;
};

} // namespace

// A broken tuning file is refused with its file and field named, and the game keeps the tables
// it had.
TEST_F(BrokenTuning, ComplaintNamesFileAndFieldAndKeepsTheTables) {
    struct Case {
        const char* file;
        std::string from, to, expected;
        std::function<void(const fs::path&)> load;
    };
    const auto outcomes = [](const fs::path& p) { OutcomeTable::load(p); };
    const auto deliveries = [](const fs::path& p) { DeliveryTable::load(p); };
    const auto strokes = [](const fs::path& p) { StrokeModel::load(p); };
    const auto lessons = [](const fs::path& p) { LessonTable::load(p); };
    const auto lights = [](const fs::path& p) { StartLights::load(p); };
    const auto cutscenes = [](const fs::path& p) { CutScenePlacements::load(p); };
    const Case cases[] = {
        {"data/outcomes.json", R"("cut": "BEST")", R"("cut": "GREAT")",
         "outcomes.json: ZERO.cut: \"GREAT\" is not one of BEST", outcomes},
        {"data/outcomes.json", R"(, "drive": "AVG"},)", "},", "outcomes.json: ZERO.drive: missing", outcomes},
        {"data/deliveries.json", R"("offsetz": 0.15)", R"("offsetz": 15)",
         "deliveries.json: draws[3].offsetz: expected a number in [-1, 1], found 15", deliveries},
        {"data/deliveries.json", R"({"type": "ONE")", R"({"type": "ZERO")",
         "deliveries.json: draws[1].type: a second draw of this type", deliveries},
        {"data/deliveries.json", R"({"draw": 9,)", R"({"draw": 10,)",
         "deliveries.json: slider[5].draw: the slider never bowls a full toss", deliveries},
        {"data/deliveries.json", R"("picture": 4)", R"("picture": 7)",
         "deliveries.json: markers.OFFSPIN.picture: 7 is outside 0 to 5", deliveries},
        {"data/strokes.json", R"("reverse": {)", R"("reverce": {)",
         "strokes.json: strokes.reverce: \"reverce\" is not one of pull", strokes},
        {"data/strokes.json", R"("x": {"base": 0.34})", R"("x": {"bsae": 0.34})",
         "strokes.json: strokes.uper.BEST.x.bsae: unknown field", strokes},
        {"data/lessons.json", R"("stroke": "cut")", R"("stroke": "cutt")",
         "lessons.json: lessons[2].stroke: \"cutt\" is not one of pull", lessons},
        {"data/start_lights.json", "[0.0, 1.0, 0.0, 1.0]", "[0.0, 1.0, 0.0]",
         "start_lights.json: green.bar: expected 4 colour channels", lights},
        {"data/cutscenes.json", R"("walk": 12,)", R"("walkk": 12,)", "cutscenes.json: Entrance.walkk: unknown field",
         cutscenes},
        {"data/cutscenes.json", R"("umpireYaw": 90,)", "", "cutscenes.json: VSshow.umpireYaw: missing", cutscenes},
        {"data/cutscenes.json", R"("seconds": 7.8})", R"("seconds": 0})",
         "cutscenes.json: VSshow.camera.seconds: expected a number in", cutscenes},
        {"data/cutscenes.json", "[0.15, 0.75, 0.4]", "[0.15, 0.75]",
         "cutscenes.json: FakeOneFielder.gloves: expected 3 coordinates", cutscenes},
        {"data/cutscenes.json", R"("PlayerSweat": {)", R"("PlayerSwet": {)",
         "cutscenes.json: PlayerSwet: not a cut-scene", cutscenes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_THAT(complaint(c.file, c.from, c.to, c.load), HasSubstr(c.expected));
    }
    // The tables in use are the shipped ones still.
    EXPECT_EQ(OutcomeTable::lookup(P::ZERO, static_cast<int>(S::cut)), C::BEST);
    EXPECT_EQ(DeliveryTable::forDraw(3)->offsetz, 0.15f);
    EXPECT_TRUE(StrokeModel::shotFor(S::reverse, C::BEST, ShotInput{3.0f}).velocity.has_value());
    EXPECT_NE(LessonTable::find(T::CUT), nullptr);
    EXPECT_EQ(StartLights::get().steps[2].bar.a, 1.0f);
    EXPECT_EQ(CutScenePlacements::of("Entrance").number("walk"), 12.0f);
    EXPECT_EQ(CutScenePlacements::of("VSshow").camera("camera").seconds, 7.8f);
}
