/*
 * Checks the object pools, the rewards that fly out of them, the progress bar and the tween
 * helpers. A test launches a scene written as inline JSON, acts on objects found by name, then
 * steps time with Frames or Seconds before it reads the outcome. Rewards are drawn from the pool
 * named "RewardedEffects", and their callbacks are counted in the fixture, so a test can tell when
 * a reward has arrived as well as where.
 */
#include "gameplay/effects/PoolManager.h"
#include "gameplay/effects/ProgressVisualizing.h"
#include "gameplay/effects/TweenController.h"
#include "support/GameTest.h"

namespace gameplay {
namespace {

using engine::Object;
using engine::Vec3;
using MinigameProgressModule::ProgressVisualizing;
using MinigameProgressModule::RewardedEffects;

class EffectsTest : public GameTest {
protected:
    // Neither the pool nor its first slot is checked, so the scene must already hold a filled pool
    // of this name. Slot 0 is the one to watch because free copies are handed out from the front.
    static Object& FirstReward() { return *PoolManager::GetPoolByName("RewardedEffects")->pooledObjects[0]; }

    void SendReward() {
        Find("Meter").Require<RewardedEffects>().CreateRewardedEffect(Vec3{0}, [this] { ++arrived; });
    }

    // The target "." is the meter itself, so a reward sent from the origin has to end at (4, 1).
    static constexpr std::string_view MeterScene = R"([{"template": "Pools"},
        {"name": "Meter", "position": [4, 1], "components": {"RewardedEffects": {"_defaultTargetPoint": "."}}}])";
    int arrived = 0;
};

TEST_F(EffectsTest, APoolHandsOutItsFreeCopiesInOrderThenGrowsAndAReloadTrimsIt) {
    LaunchBare(R"([{"template": "Pools"}])");
    const auto pool = PoolManager::AddNewPool("Stars", engine::Template::Find("effects/RewardStar"), 3);
    EXPECT_EQ(PoolManager::GetPoolByName("Stars"), pool);
    // Asking for an object does not reserve it: with nothing activated in between, both calls find
    // the same free copy.
    EXPECT_EQ(pool->GetPooledObject(), pool->GetPooledObject());

    // Three copies exist and four are asked for, so the pool has to make one more.
    const auto taken = pool->GetPooledObjects(4, Vec3{2, 3, 0});
    ASSERT_EQ(pool->pooledObjects.size(), 4U);
    for (std::size_t i = 0; i < taken.size(); ++i) {
        EXPECT_EQ(pool->pooledObjects[i].Get(), taken[i]);
        EXPECT_EQ(taken[i]->Position().y, 3);
        EXPECT_EQ(taken[i]->Parent()->name, "PooledObjects");
    }

    pool->willGrow = false;
    // This frees the only copy. As the pool may no longer grow, a request for two is padded with a
    // null, which callers have to expect.
    taken[1]->SetActive(false);
    EXPECT_EQ(pool->GetPooledObjects(2, true), (std::vector<Object*>{taken[1], nullptr}));

    // The fourth copy is the one beyond the original three, so the trim removes it. A Ref turns
    // false when its object is gone, where the raw pointer in taken could not be tested.
    const engine::Ref<Object> newest = taken[3];
    PoolManager::InitializeCache("Level 1");
    EXPECT_EQ(Logged("There is no cache"), 1);
    // An entry for the level, even an empty one, is enough for the second InitializeCache to go
    // ahead; the first found none and only logged.
    Find("Pools").Require<PoolManager>().cache.UpdateCache("Level 1", {});
    PoolManager::InitializeCache("Level 1");
    Frames();
    EXPECT_FALSE(newest);
    EXPECT_EQ(pool->pooledObjects.size(), 3U);
}

TEST_F(EffectsTest, OnlyAGlobalManagerOutlivesItsScene) {
    AddScene("Global", R"([{"template": "Pools", "components": {"PoolManager": {"poolType": "Global"}}}])");
    AddScene("Empty");
    LaunchBare(R"([{"template": "Pools"}])");
    const auto visit = [this](const char* scene) {
        engine::SceneDirector::Load(scene);
        Frames(2);
    };
    // Both trips end in the same empty scene, so the only difference is the manager that was left
    // behind: first the template's own, then the one marked Global.
    visit("Empty");
    EXPECT_FALSE(PoolManager::GetPoolByName("RewardedEffects"));
    visit("Global");
    visit("Empty");
    EXPECT_EQ(FirstReward().name, "Reward star");
}

TEST_F(EffectsTest, APoolWithoutATemplateSaysSoAndARewardStillCallsBack) {
    LaunchBare(R"([{"name": "Meter", "components": {"RewardedEffects": {"_defaultTargetPoint": "."},
                                                   "PoolManager": {"pools": [{"name": "RewardedEffects"}]}}}])");
    EXPECT_EQ(TakeErrors("\"RewardedEffects\" has no template"), 1);
    // No frame runs between this call and the check, so with no object to fly the callback must
    // run before CreateRewardedEffect returns.
    SendReward();
    EXPECT_EQ(arrived, 1);
}

TEST_F(EffectsTest, ACachedSizeIsTheAverageRoundedDown) {
    LaunchBare();
    // The initial size counts as the first update. 10 and 20 average 15; adding 16 gives 46 / 3 =
    // 15.33, which is kept as 15.
    PoolCache cache("Stars", 10);
    cache.UpdateSize(20);
    cache.UpdateSize(16);
    EXPECT_EQ(cache.poolSize, 15);
    EXPECT_EQ(cache.updatesCount, 3);
}

TEST_F(EffectsTest, ATweenedRewardCurvesToItsTargetAndReturnsToThePool) {
    // At speed 8 the distance to (4, 1), about 4.12, takes roughly 0.52 s. The samples at 0.25 s
    // and 0.6 s therefore fall near the middle of the flight and just after its end.
    WriteResource("templates/effects/RewardStar.json",
                  R"({"name": "Star", "components": {"RewardedEffect": {"_moveSpeed": 8}}})");
    LaunchBare(MeterScene);
    SendReward();
    Seconds(0.25);
    EXPECT_NEAR(FirstReward().Position().x, 2, 0.15);
    // A straight flight would be at y = 0.5 when x is 2, so a height under 0.3 shows the curve.
    EXPECT_LT(FirstReward().Position().y, 0.3);
    EXPECT_GT(FirstReward().LocalScale().x, 0.7);
    EXPECT_EQ(arrived, 0);
    Seconds(0.35);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(engine::Length(FirstReward().Position() - Vec3{4, 1, 0}), 0, 0.1);
    EXPECT_FALSE(FirstReward().IsActive());
}

TEST_F(EffectsTest, TheLevelsRewardsCatchAMovingMeter) {
    LaunchBare(MeterScene);
    SendReward();
    SendReward();
    // The meter moves from 4 to 17 in a second, so a reward aimed at its starting point would miss
    // it by far.
    engine::Tween::MoveX(Find("Meter"), 17, 1).SetEase(engine::Ease::Linear);
    ASSERT_TRUE(Until([this] { return arrived == 2; }, 1));
    EXPECT_NEAR(FirstReward().Position().x, Find("Meter").Position().x, 1);
}

TEST_F(EffectsTest, TheBarFillsEverySlotAndCompletesOnceAfterTheLast) {
    WriteResource("templates/Slot.json", R"({"name": "Slot", "position": [5, 5],
        "components": {"ProgressItem": {"_starImage": "./Star", "_fillStarEffect": "./Burst"}}, "children": [
        {"name": "Star", "active": false, "components": {"Rect": {}, "Image": {"color": "#ffffff00"}}},
        {"name": "Burst", "active": false, "components": {"ParticleSystem": {"sprites": ["effects/spark"]}}}]})");
    LaunchBare(R"([{"template": "Pools"},
        {"name": "Bar", "components": {"ProgressVisualizing": {"_progressItems": ["A", "B", "C"]}}, "children": [
         {"template": "Slot", "name": "A"}, {"template": "Slot", "name": "B"}, {"template": "Slot", "name": "C"}]}])");
    Frames();
    auto& bar = Find("Bar").Require<ProgressVisualizing>();
    std::string calls;
    bar.OnProgressComplete.Add([&calls] { calls += '!'; });
    // Two of the three slots are in use, so C is switched off and completion follows the second
    // fill.
    bar.SetProgressParameters(2);
    bar.VisualizeProgress(
        Vec3{0}, [&calls] { calls += 'A'; }, [&calls] { calls += 'a'; });
    // Three frames are too few for the first effect to finish, so the two overlap. That is why
    // both second callbacks, a and b, come before both first ones, A and B.
    Frames(3);
    bar.VisualizeProgress(
        Vec3{0}, [&calls] { calls += 'B'; }, [&calls] { calls += 'b'; });
    Seconds(2);
    EXPECT_EQ(calls, "abAB!");
    EXPECT_EQ(Find("A").Find("Star")->Require<engine::Image>().GetColor().a, 1);
    EXPECT_FALSE(Find("Bar").Find("C")->IsActive());
}

TEST_F(EffectsTest, APausedTweenIsNotRestarted) {
    using namespace GameHelpers::TweenController;
    LaunchBare(MeterScene);
    const auto move = engine::Tween::MoveX(Find("Meter"), 14, 1).SetEase(engine::Ease::Linear);
    Seconds(0.5);
    // The meter covers 10 units a second and is paused near 9. Had the restart worked, it would
    // have moved during the idle second; instead, 0.1 s of play brings it to 10.
    TweenPause(move);
    TweenRestart(move);
    Seconds(1);
    TweenPlay(move);
    Seconds(0.1);
    EXPECT_NEAR(Find("Meter").Position().x, 10, 0.2);
}

}  // namespace
}  // namespace gameplay
