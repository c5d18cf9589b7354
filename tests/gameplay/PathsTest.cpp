/*
 * Checks that a recorded run can be saved, loaded and replayed, which runs are kept for each
 * level, and how a level's track is exported. The main test drives once with a recorder, stores
 * the path, starts the level again and lets a player move the new truck along it. The other tests
 * build small runs by hand or read the written files directly, so the stored form is checked as
 * well as the round trip.
 */
#include <nlohmann/json.hpp>

#include "FlatLevelTest.h"
#include "engine/device/Files.h"
#include "engine/physics/Physics.h"
#include "gameplay/paths/CarSavePathExtinctions.h"
#include "gameplay/paths/PathPlayer.h"
#include "gameplay/paths/SaveTrack.h"
#include "gameplay/paths/VehiclePathRecorder.h"

namespace PathRecord {
namespace {

using engine::Vec2;
using Saved = CarSavePathExtinctions;

class PathsTest : public gameplay::FlatLevelTest {
protected:
    // Sets only the two values by which runs are ranked, leaving the path empty.
    static CarPathData RunOf(int clipTime, int experience) {
        CarPathData run;
        run.clipTime = clipTime;
        run.experience = experience;
        return run;
    }
};

TEST_F(PathsTest, ARecordedRunIsSavedLoadedAndPlayedAlongTheSamePath) {
    Start({{"Ramp", 25}});
    auto& recorder = Truck().Add<VehiclePathRecorder>();
    // Added before recording starts, so it must not reach the path: the first points played back
    // are the 5.
    recorder.AddToScoreList(99);
    recorder.StartRoutine(recorder.wait());
    Seconds(2);  // standing still gives equal steps
    recorder.AddToScoreList(5);
    // A step holds one crushed index, so two added together must land in neighbouring steps, and
    // neither may be lost.
    recorder.AddToCrushedList(7);
    recorder.AddToCrushedList(8);
    ASSERT_TRUE(DriveTo(50));
    recorder.StopRecording();
    // Copied by value, because the next Start replaces the level along with the truck and its
    // recorder.
    const CarPathData recorded = recorder.recordedPathParams.list_OneFrameParams;
    const Vec2 end = Truck().Position();
    Saved::SaveTime(recorded, 0);

    const auto crushed = std::ranges::find(recorded.params_, 7, &OneFrameParams::CrushedObjectIndex);
    ASSERT_NE(crushed, recorded.params_.end());
    EXPECT_EQ(crushed[1].CrushedObjectIndex, 8);

    // The ramp is left out this time, so the truck can rise only by following the recorded path.
    Start({});
    RecordedPathParams path;
    path.list_OneFrameParams = Saved::TryLoadMyTimeData(0).value();
    ASSERT_TRUE(path.list_OneFrameParams == recorded);
    Saved::RecurseReplaceLayers(&Truck());
    EXPECT_EQ(Find("Back Wheel").Layer(), engine::Physics::LayerNamed("TruckShadowWheels"));

    auto& player = Truck().Add<PathPlayer>();
    player.SetPath(path);
    player.Play();
    // One frame plays one recorded step. The loop begins at 1 because step 0 is where the playback
    // starts.
    for (std::size_t step = 1; step < recorded.params_.size(); ++step) {
        Frames();
        ASSERT_LT(engine::Length(Vec2(Truck().Position()) - recorded.params_[step].pos()), 0.3) << step;
        ASSERT_NEAR(Truck().Rotation(), recorded.params_[step].rot(), 5) << step;
    }
    Frames(2);
    EXPECT_FALSE(player.isPlayingNow());
    EXPECT_NEAR(Truck().Position().x, end.x, 0.5);
    EXPECT_EQ(player.GetPointsFromList(), 5);
    // Each call uses up one entry, and -1 means that none is left.
    EXPECT_EQ(player.GetPointsFromList(), -1);
}

TEST_F(PathsTest, APathIsKeptInThousandthsWithItsMembersInOrder) {
    CarPathData run = RunOf(5000, 40);
    run.params_.emplace_back().SetPose({0.12345F, -2}, 90);
    EXPECT_EQ(ToJson(run),
              R"({"params_":[{"_pos":{"x":123,"y":-2000},"_rot":{"x":707,"y":707},"_vel":{"x":0,"y":0},)"
              R"("CrushedObjectIndex":0}],"_scoredPoints":[],"playerName":"","carId":0,"clipTime":5000,)"
              R"("experience":40,"flag":""})");
    // Save leaves out an empty flag, although ToJson writes it.
    EXPECT_EQ(Saved::Save(run).find("flag"), std::string::npos);
    EXPECT_NEAR(Saved::LoadData(Saved::Save(run)).params_.at(0).rot(), 90, 0.01);
}

TEST_F(PathsTest, OnlyABetterRunReplacesTheKeptOneAndAnUnreadableOneCountsAsAbsent) {
    LaunchBare();
    EXPECT_FALSE(Saved::CheckMyTimeData(3));
    // Time and experience are kept apart. The second run ties on time and so does not replace the
    // first, but wins on experience; the third is slower and only ties on experience.
    for (const CarPathData& run : {RunOf(5000, 10), RunOf(5000, 20), RunOf(6000, 20)}) {
        Saved::SaveTime(run, 3);
        Saved::SaveExp(run, 3);
    }
    EXPECT_TRUE(Saved::TryLoadMyTimeData(3) == RunOf(5000, 10));
    EXPECT_TRUE(Saved::TryLoadMyExpData(3) == RunOf(5000, 20));
    Saved::SaveTime(RunOf(4999, 0), 3);
    EXPECT_TRUE(Saved::TryLoadMyTimeData(3) == RunOf(4999, 0));

    // Empty, cut off, lacking its members, and with a member of the wrong type.
    for (const char* damaged : {"", R"({"params_":[{"_pos")", "{}", R"({"params_": 4})"}) {
        engine::WriteFileAtomically(options.dataFolder / "SavedFiles/lvl3CarPathTime.json", damaged);
        EXPECT_FALSE(Saved::TryLoadMyTimeData(3));
        Saved::SaveTime(RunOf(9000, 0), 3);
        // One error comes from the load above and one from SaveTime, which reads the kept run to
        // compare. Finding none, it stores 9000 although that is slower than the earlier 4999.
        EXPECT_EQ(TakeErrors("lvl3CarPathTime.json"), 2);
        EXPECT_TRUE(Saved::TryLoadMyTimeData(3) == RunOf(9000, 0));
    }
}

TEST_F(PathsTest, AShippedLevelsTrackIsExported) {
    Launch();
    Seconds(3);
    progress::LevelConfiguration::At(0).Load();
    ASSERT_TRUE(Until([] { return static_cast<bool>(gameplay::PlaygroundController::Instance()); }));
    const auto* ground = engine::SceneDirector::FindComponent<engine::TerrainPath>();
    auto& exporter = Level().Owner().Add<gameplay::SaveTrack>();
    exporter.start = Find("Start marker");
    exporter.finish = Find("Finish marker");
    exporter.track_paths = {engine::SceneDirector::FindComponent<engine::TerrainPath>()};
    exporter.SaveToJson();

    // Level 0 is exported under the number 1.
    const auto track = engine::Json::parse(
        engine::ReadFile(options.dataFolder / "Game/Levels/Levels_Json/Level_1.txt").value());
    // The export writes its numbers as text. The exact comparisons below hold only if that text
    // keeps enough digits to give back the same float.
    const auto number = [](const engine::Json& text) { return std::stof(text.get<std::string>()); };
    EXPECT_EQ(number(track["posFinish"]["x"]), exporter.finish->Position().x);
    EXPECT_EQ(track["trackPartPosition"].size(), 1U);
    const auto& points = track["trackObjects"][0]["points"];
    ASSERT_EQ(points.size(), ground->Vertices().size());
    EXPECT_EQ(number(points[points.size() / 2]["y"]), ground->Vertices()[points.size() / 2].y);
}

}  // namespace
}  // namespace PathRecord
