/*
 * Checks which ordered views are told to show or hide as views are added, removed, destroyed or
 * covered by an ad. Test views write "+name" or "-name" into the shared notes, so each expectation
 * fixes both the outcome and the order of the calls. The last test does the same with components
 * of a scene.
 */
#include "framework/ui/OrderedViews.h"
#include "support/FrameworkTest.h"

using namespace engine;
using namespace ZUB;
using testing::ElementsAre;

namespace {

class OrderedViews : public FrameworkTest {
protected:
    struct View final : Tracked, IOrderedView {
        View(OrderedViews& test, std::string name) : test(test), name(std::move(name)) {}

        void OnVisibilityChanged(bool visible) override {
            // The note is taken before told() runs, so a view that throws or destroys others has
            // still left its mark.
            test.notes.push_back((visible ? "+" : "-") + name);
            told();
        }

        OrderedViews& test;
        std::string name;
        Action told;
    };

    View a{*this, "a"};
    View b{*this, "b"};
    View c{*this, "c"};
};

// An order of 0 is not taken literally: after a and b are added with it, the top order is 2. That
// is why c at 2 joins b and both show, and why a returns only when both have gone.
TEST_F(OrderedViews, OnlyTheTopGroupShows) {
    LaunchBare();
    OrderedViewsManager::AddView(&a, 0);
    OrderedViewsManager::AddView(&b, 0);
    EXPECT_THAT(TakeNotes(), ElementsAre("+a", "+b", "-a"));

    OrderedViewsManager::AddView(&b, 0);
    OrderedViewsManager::AddView(&c, -1000);
    EXPECT_THAT(TakeNotes(), ElementsAre("-c"));
    EXPECT_EQ(Logged("Your order: -1000 < top order: 2"), 1);

    OrderedViewsManager::AddView(&c, 2);
    EXPECT_THAT(TakeNotes(), ElementsAre("+c", "+b", "-a"));
    OrderedViewsManager::RemoveView(&b);
    OrderedViewsManager::RemoveView(&c);
    EXPECT_THAT(TakeNotes(), ElementsAre("+a"));
}

TEST_F(OrderedViews, AFullScreenAdHidesThemAllUnlessItIsRefused) {
    Start();
    OrderedViewsManager::AddView(&a, 0);
    TakeNotes();
    ads->accepts = false;
    AdsInterop::ShowInterstitialAd();
    EXPECT_THAT(TakeNotes(), ElementsAre());

    ads->accepts = true;
    AdsInterop::ShowInterstitialAd();
    OrderedViewsManager::AddView(&b, 0);
    // A view added during the ad is told to hide at once, and a is told again.
    EXPECT_THAT(TakeNotes(), ElementsAre("-a", "-b", "-a"));
    AdsInterop::InterstitialClosed();
    EXPECT_THAT(TakeNotes(), ElementsAre("+b", "-a"));
}

// Views are told from the newest to the oldest: c, b, doomed, a. While c is being told it removes
// b and destroys doomed, so neither may be called afterwards, yet a still must be.
TEST_F(OrderedViews, OneMayRemoveOrDestroyOthersWhileItIsTold) {
    LaunchBare();
    auto doomed = std::make_unique<View>(*this, "doomed");
    for (View* view : {&a, doomed.get(), &b, &c}) OrderedViewsManager::AddView(view, 0);
    TakeNotes();
    c.told = [&] {
        doomed.reset();
        OrderedViewsManager::RemoveView(&b);
    };
    OrderedViewsManager::SetVisibility(false);
    EXPECT_THAT(notes, ElementsAre("-c", "-a"));
}

TEST_F(OrderedViews, OneThatFailsIsDroppedAndTheNextShows) {
    LaunchBare();
    OrderedViewsManager::AddView(&a, 0);
    b.told = [] { throw std::runtime_error("broken"); };
    OrderedViewsManager::AddView(&b, 0);
    // The second "+a" has no "-a" before it, because b failed before a was hidden.
    EXPECT_THAT(notes, ElementsAre("+a", "+b", "+a"));
    EXPECT_EQ(TakeErrors("Ordered View"), 1);
}

TEST_F(OrderedViews, SceneObjectsAndLinksGiveWayComeBackAndLeaveWithTheirScene) {
    Start(R"json([{"name": "Sign"}, {"name": "Poster", "components": {"OrderedSceneObject": {}}},
      {"name": "Link", "components": {"ExternalLinkComponent": {"is_static": true,
        "OnExternalLinkShow": "Sign:SetActive(true)", "OnExternalLinkHide": "Sign:SetActive(false)"}}}])json");
    // Sign is switched by the link's own events, so it is active just while Link is shown; here
    // Poster stands above it.
    EXPECT_FALSE(IsActive("Sign"));
    OrderedViewsManager::AddView(&a, 0);
    EXPECT_FALSE(IsActive("Poster"));
    OrderedViewsManager::RemoveView(&a);

    Object& poster = Find("Poster");
    poster.SetActive(false);
    EXPECT_TRUE(IsActive("Sign"));
    poster.SetActive(true);
    // The lowest possible order puts b beneath both scene objects, so it shows only once they
    // leave with their scene.
    OrderedViewsManager::AddView(&b, std::numeric_limits<int>::min());
    EXPECT_EQ(notes.back(), "-b");
    GoTo("Garage");
    EXPECT_EQ(notes.back(), "+b");
}

}  // namespace
