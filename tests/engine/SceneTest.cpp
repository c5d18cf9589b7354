/*
 * Launches small scenes written as JSON and checks the order of component calls, destruction,
 * fixed steps, scene loads, poses, templates, error messages and events. Probe is the component
 * under observation: it notes its lifecycle calls in a shared Journal, which TakeJournal reads and
 * empties, and its fields are what the scene data fills in. Destroying an object and loading a
 * scene take effect only when a frame runs, so the checks before and after Frames() make different
 * claims and cannot trade places.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "support/GameTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Reached through Service<Journal>(), so that Probes created from scene data and the test body
// share one list.
struct Journal {
    std::vector<std::string> lines;
};

// Emptying the list with each read lets a second expectation in a test see only the calls made
// since the first.
std::vector<std::string> TakeJournal() { return std::exchange(Service<Journal>().lines, {}); }

enum class Mood { Calm, Cross };

/// Writes down every call it gets.
struct Probe : Component {
    // These names are the keys scene data uses. SetNumber can be called from data as well, as in
    // "Inner:SetNumber(7)".
    void Describe(Fields& fields) override {
        fields("number", number);
        fields("mood", mood);
        fields("peer", peer);
        fields("onPoke", onPoke);
        fields.Action<int>("SetNumber", [this](int value) { number = value; });
    }

    void Note(const char* call) const { Service<Journal>().lines.push_back(Owner().name + "." + call); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    // Counted instead of noted, so the journal holds the same lines however many fixed steps a
    // frame takes.
    void FixedUpdate() override { ++steps; }
    void Update() override { onUpdate(); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    int number = 0;
    int steps = 0;
    Mood mood = Mood::Calm;
    Ref<Probe> peer;
    Event<> onPoke;
    Action onUpdate;
};

class SceneTest : public GameTest {
protected:
    // Scene data that names an unregistered component is refused, so this must happen before a
    // test launches its scene.
    SceneTest() { game->components.Add<Probe>("Probe"); }

    static Probe& ProbeOn(std::string_view name) { return Find(name).Require<Probe>(); }
};

// Awake and OnEnable come as a pair for each object, parent before child, and Start follows once
// both objects have had theirs. On the way out the pairs split: both OnDisable calls come before
// the first OnDestroy. Off is inactive and leaves no line at all.
TEST_F(SceneTest, LifecycleRunsInHierarchyOrderAndSkipsWhatIsInactive) {
    LaunchBare(R"([{"name": "A", "components": {"Probe": {}}, "children": [
                       {"name": "Off", "active": false, "components": {"Probe": {}}},
                       {"name": "B", "components": {"Probe": {}}}]}])");
    EXPECT_THAT(TakeJournal(),
                ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start"));

    const Ref<Probe> below = ProbeOn("B");
    Find("A").Destroy();
    // Destroy() only marks the object; the Ref to its child turns false when the next frame has
    // run.
    EXPECT_TRUE(below);
    Frames();
    EXPECT_FALSE(below);
    EXPECT_THAT(TakeJournal(), ElementsAre("A.OnDisable", "B.OnDisable", "A.OnDestroy", "B.OnDestroy"));
}

TEST_F(SceneTest, AnUpdateMayDestroyAnythingOrThrow) {
    LaunchBare();
    auto& first = Object::Create("First").Add<Probe>();
    const Ref<Probe> victim = Object::Create("Victim").Add<Probe>();
    auto& last = Object::Create("Last").Add<Probe>();
    // Destroys a later Probe, then itself, then reaches through the Ref that is now empty, which
    // is the one error expected below. The closure is held by the component it destroys and still
    // reads a capture afterwards, so it has to outlive DestroyNow().
    first.onUpdate = [&] {
        victim->Owner().DestroyNow();
        first.DestroyNow();
        victim->number = 1;
    };
    victim->onUpdate = [] { ADD_FAILURE() << "updated after its end"; };
    last.onUpdate = [&] { ++last.number; };

    Frames(2);
    EXPECT_EQ(last.number, 2);
    EXPECT_EQ(TakeErrors("Probe on \"First\""), 1);
}

// Ten seconds give 600 steps, 60 a second, whether frames are longer or shorter than a step. A
// single frame of 5 seconds adds just 6 steps, a tenth of a second, while real time counts it in
// full: 10 + 5 = 15.
TEST_F(SceneTest, PhysicsStepsFollowGameTimeButDoNotCatchUpAfterAStall) {
    for (const int fps : {30, 60, 144}) {
        frameSeconds = 1.0 / fps;
        LaunchBare();
        const auto& probe = Object::Create("A").Add<Probe>();
        Seconds(10);
        EXPECT_EQ(probe.steps, 600) << fps;
        Application::Current().RunFrame(5);
        EXPECT_EQ(probe.steps, 606) << fps;
        EXPECT_NEAR(Time::Real(), 15, 1e-6);
    }
}

TEST_F(SceneTest, ASingleLoadKeepsOnlyWhatIsKeptAcrossScenes) {
    AddScene("Next", R"([{"name": "New"}])");
    LaunchBare(R"([{"name": "Old"}, {"name": "Kept"}])");
    const Ref<Object> old = Find("Old");
    Find("Kept").KeepAcrossScenes();

    EXPECT_EQ(SceneDirector::Load("Nowhere"), nullptr);
    const auto load = SceneDirector::Load("Next");
    // Load() returns at once with the work still to do; the old scene stays whole until the frame.
    EXPECT_TRUE(old && !load->isDone);
    Frames();
    EXPECT_TRUE(!old && load->isDone);
    EXPECT_EQ(SceneDirector::Active().Name(), "Next");

    // Next is on its way out when Made is created, so Made has to land in Empty. Kept outlives
    // both the load and the unload.
    SceneDirector::CreateEmpty("Empty");
    SceneDirector::Unload("Next");
    Object::Create("Made");
    Frames();
    EXPECT_EQ(Find("Made").GetScene().Name(), "Empty");
    EXPECT_FALSE(SceneDirector::FindByName("New"));
    EXPECT_TRUE(SceneDirector::FindByName("Kept"));
}

// B's offset (1, 0) is doubled to (2, 0), turned by 90 degrees to (0, 2) and added to A's (1, 2),
// which gives (1, 4). Depth is added without the scale: 3 + 1 = 4.
TEST_F(SceneTest, PosesComposeAndSurviveAChangeOfParent) {
    LaunchBare(R"([{"name": "A", "position": [1, 2, 3], "rotation": 90, "scale": 2,
                    "children": [{"name": "B", "position": [1, 0, 1]}]}])");
    Object& child = Find("B");
    EXPECT_LT(Length(child.Position() - Vec3(1, 4, 4)), 1e-5);
    Find("A").SetLocalPosition(Vec2(0, 0));
    // With true the child keeps its pose in the world, so what A lent it, the turn of 90 and the
    // scale of 2, becomes its own. Moving A by a Vec2 left A's depth at 3, hence the 4 in z.
    child.SetParent(nullptr, true);
    EXPECT_LT(Length(child.LocalPosition() - Vec3(0, 2, 4)), 1e-5);
    EXPECT_FLOAT_EQ(child.LocalRotation(), 90);
    EXPECT_FLOAT_EQ(child.LocalScale().x, 2);
}

TEST_F(SceneTest, TemplatesTakeOverridesAndKeepTheirReferencesToThemselves) {
    // The raw strings that contain an action call need a delimiter such as json, because the )"
    // after the 7 would end a plain one.
    WriteResource("templates/Pair.json", R"json({
        "components": {"Probe": {"number": 1, "peer": "Inner", "onPoke": "Inner:SetNumber(7)"}},
        "children": [{"name": "Inner", "components": {"Probe": {"number": 2}}}]})json");
    LaunchBare(R"([{"template": "Pair", "name": "One"},
                   {"template": "Pair", "name": "Two", "components": {"Probe": {"mood": "Cross"}},
                    "overrides": {"Inner": {"components": {"Probe": {"peer": "One"}}}}}])");
    const Probe& one = ProbeOn("One");
    const Probe& two = ProbeOn("Two");
    EXPECT_EQ(two.number, 1);
    EXPECT_EQ(two.mood, Mood::Cross);
    // Two's peer is the Inner of its own copy, and the override has pointed that Inner's peer at
    // One.
    EXPECT_EQ(two.peer->peer, &one);

    two.onPoke.Invoke();
    EXPECT_EQ(two.peer->number, 7);
    EXPECT_EQ(one.peer->number, 2);
    // By now there are several objects called Inner, yet a fresh copy still refers to the one
    // inside itself.
    EXPECT_EQ(Template::Find("Pair").Instantiate().Require<Probe>().peer->Owner().Path(), "Pair/Inner");
}

// Each case pairs the scene's objects with a part of the message they must cause. Loop.json is
// written once for the last case, since a template that contains itself would otherwise never
// finish unfolding.
TEST_F(SceneTest, BrokenDataNamesTheFileAndThePlace) {
    WriteResource("templates/Loop.json", R"({"children": [{"template": "Loop"}]})");
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"([{"name": )", "InitScene.json: parse error at line 1"},
        {R"([{"nmae": "A"}])", R"(InitScene.json: objects[0]: unknown key "nmae")"},
        {R"([{"position": [1]}])", "objects[0].position: expected 3 numbers"},
        {R"([{"position": [1e300, 0]}])",
         "objects[0].position[0]: expected a number from -3.4e+38 to 3.4e+38"},
        {R"([{"name": "A", "components": {"Prob": {}}}])",
         R"(InitScene.json: "A": unknown component "Prob")"},
        {R"([{"name": "A", "components": {"Probe": {"numbr": 1}}}])", R"("A": Probe: unknown field "numbr")"},
        {R"([{"components": {"Probe": {"number": 1.5}}}])", "Probe: number: expected a whole number"},
        {R"([{"components": {"Probe": {"mood": "Sad"}}}])", R"("Sad" is not one of Calm, Cross)"},
        {R"([{"components": {"Probe": {"peer": "B"}}}])", R"(peer: there is no object "B")"},
        {R"([{"components": {"Probe": {"peer": "B"}}}, {"name": "B"}])", R"("B" has no Probe)"},
        {R"([{"components": {"Probe": {"peer": "B"}}}, {"name": "B"}, {"name": "B"}])", "could be"},
        {R"([{"components": {"Probe": {"onPoke": ".:Sing"}}}])", "has no action Sing"},
        {R"([{"template": "Gone"}])", R"(there is no template "Gone")"},
        {R"([{"template": "Loop"}])", "templates/Loop.json: it contains itself"},
    };
    for (const auto& [objects, message] : cases) {
        // Before C++20 a lambda cannot capture a structured binding, so the text gets a plain
        // reference to be captured.
        const std::string& scene = objects;
        EXPECT_THAT([&] { LaunchBare(scene); }, testing::ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

// The first handler upsets everything during the call: it removes a later handler, adds a new one,
// destroys the owner of a third and deletes the event itself. Only "last" may be heard: removed
// and ownerless handlers are skipped, an added one is not part of the round under way, and the
// rest still run without the event.
TEST_F(SceneTest, AnEventToleratesWhateverItsHandlersDo) {
    LaunchBare();
    auto event = std::make_unique<Event<>>();
    auto& owner = Object::Create("Owner").Add<Probe>();
    std::string calls;
    // Named, so that the same Action can be given to both Add and Remove.
    const Action removed = [&] { calls += "removed "; };
    event->Add([&] {
        event->Remove(removed);
        event->Add([&] { calls += "added "; });
        owner.DestroyNow();
        event.reset();
    });
    event->Add(removed);
    event->Add({&owner, [&] { calls += "orphan "; }});
    event->Add([&] { calls += "last"; });

    event->Invoke();
    EXPECT_EQ(calls, "last");
}

}  // namespace
}  // namespace engine
