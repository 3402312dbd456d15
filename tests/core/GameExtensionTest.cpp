/*
 * Exercises a set of static helpers: number and time formatting, rounding, a triangle test,
 * transform setters, hierarchy searches, mesh bounds, colour fades and scroll positions. The text
 * and geometry tests are plain tables that need no engine. The scene tests use the core fixture
 * and build small hierarchies, often with inactive or missing parts, because the helpers must cope
 * with both. Fades are checked by advancing frames and reading the colours back.
 */
#include "CoreFixture.h"

#include "core/GameExtension.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/MeshBuilder.h"
#include "engine/MeshRenderer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(GameExtensionText, UnitsRunFromNothingToBz) {
    const auto& u = GameExtension::units;
    // The index is the power of 1000: five short entries at 0 to 4, then 26 from "aa" to "az" and
    // 26 from "ba" to "bz", which makes 57.
    ASSERT_EQ(u.size(), 57u);
    EXPECT_EQ(u[0], "");
    EXPECT_EQ(u[1], "K");
    EXPECT_EQ(u[4], "t");
    EXPECT_EQ(u[5], "aa");
    EXPECT_EQ(u[30], "az");
    EXPECT_EQ(u[31], "ba");
    EXPECT_EQ(u[56], "bz");
}

TEST(GameExtensionText, ToNumString) {
    struct Case {
        float num;
        int index;
        const char* text;
    };
    // The index sets the decimals for numbers below 1000 and is held between 0 and 2, so 7 acts as
    // 2 and -1 as 0. From 1000 up the scaled value gets up to two decimals whatever the index:
    // 1234 with 0 gives "1.23K". Trailing zeros are dropped. The suffix is chosen before rounding,
    // so 999999 becomes 999.999 and then "1000K". Negative numbers are not scaled, and values that
    // are not finite read "0".
    const Case cases[] = {
        {999, 0, "999"},      {12.5f, 1, "12.5"},  {3.0f, 2, "3"},       {1234, 0, "1.23K"},
        {1.5e6f, 0, "1.5m"},  {2e9f, 0, "2b"},     {999999, 0, "1000K"}, {0, 0, "0"},
        {1000, 0, "1K"},      {-5, 0, "-5"},       {-5000, 0, "-5000"},  {12.345f, 0, "12"},
        {12.345f, 1, "12.3"}, {12.345f, 2, "12.35"}, {12.345f, 7, "12.35"}, {12.345f, -1, "12"},
        {1.2e4f, 2, "12K"},   {1e30f, 0, "1af"},   {-0.001f, 2, "0"},    {kNaN, 0, "0"},
        {kInf, 2, "0"},       {-kInf, 0, "0"},
        // Halves round away from zero, as a player reads them.
        {12.5f, 0, "13"},     {0.125f, 2, "0.13"}, {-2.5f, 0, "-3"},     {1002.5f, 0, "1K"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameExtension::ToNumString(c.num, c.index), c.text) << c.num << " with " << c.index;
    }
    EXPECT_EQ(GameExtension::ToNumString(1234), "1.23K");
    EXPECT_EQ(GameExtension::ToNumString(-5), "-5");
    EXPECT_EQ(GameExtension::ToNumString(std::numeric_limits<double>::quiet_NaN()), "0");
}

TEST(GameExtensionText, ToNumStringStopsAtTheLastSuffix) {
    // 1000^56 is the last suffix; anything larger stays a bigger number of "bz".
    EXPECT_EQ(GameExtension::ToNumString(2.5 * std::pow(1000.0, 56)), "2.5bz");
    // 4 * 1000^57 divided by 1000^56 leaves 4000, with no further suffix to move on to.
    EXPECT_EQ(GameExtension::ToNumString(4.0 * std::pow(1000.0, 57)), "4000bz");
    // The largest double is about 1.7976e308, which still leaves some 140 digits before "bz";
    // comparing the first five is enough.
    EXPECT_EQ(GameExtension::ToNumString(std::numeric_limits<double>::max()).substr(0, 5), "17976");
}

TEST(GameExtensionText, NumRoundTakesHalvesToEven) {
    struct Case {
        float value;
        int decimals;
        float rounded;
    };
    // 0.125 and 0.375 are exact in binary, so they are true halves at two decimals: 12.5 goes to
    // the even 12 and 37.5 to the even 38. ToNumString turns the same 0.125 into "0.13". Negative
    // decimals count as 0, as in 123.456 with -2.
    const Case cases[] = {
        {2.5f, 0, 2.0f},    {3.5f, 0, 4.0f},    {-2.5f, 0, -2.0f},   {0.125f, 2, 0.12f},
        {0.375f, 2, 0.38f}, {1.26f, 1, 1.3f},   {7.0f, 3, 7.0f},     {123.456f, -2, 123.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(GameExtension::NumRound(c.value, c.decimals), c.rounded) << c.value << " to " << c.decimals;
    }
    // The overload with decimals passes NaN on, whereas the one that returns an int has to give a
    // number and answers 0.
    EXPECT_TRUE(std::isnan(GameExtension::NumRound(kNaN, 2)));

    struct IntCase {
        float value;
        int rounded;
    };
    // Without decimals the result is an int. Values beyond its range stop at INT_MAX or INT_MIN,
    // because converting such a float directly is undefined in C++.
    const IntCase ints[] = {{2.5f, 2}, {3.5f, 4}, {0.5f, 0}, {1.5f, 2}, {-2.5f, -2}, {2.51f, 3},
                            {kNaN, 0}, {1e20f, INT_MAX}, {-1e20f, INT_MIN}};
    for (const IntCase& c : ints) EXPECT_EQ(GameExtension::NumRound(c.value), c.rounded) << c.value;
}

TEST(GameExtensionText, ToTimeStr) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Hours appear from 3600 seconds and days from 86400, and fractions are cut off, not rounded.
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit. The day field may grow past two digits.
    // The text for 1e16 spells out 1e15 seconds, the value at which larger inputs are held.
    const Case cases[] = {
        {75, "01:15"},       {3725, "01:02:05"},  {90061, "01:01:01:01"},     {59.7f, "00:59"},
        {0, "00:00"},        {86400, "01:00:00:00"}, {3600, "01:00:00"},      {8640000, "100:00:00:00"},
        {-5, "00:00"},       {kNaN, "00:00"},     {kInf, "00:00"},         {1e16f, "11574074074:01:46:40"},
    };
    for (const Case& c : cases) EXPECT_EQ(GameExtension::ToTimeStr(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(GameExtension::ToTimeStr(75), "01:15");
}

// Parts are joined with "|" in the order given. Numbers are written in decimal with their sign,
// and a single part gets no separator.
TEST(GameExtensionText, NewNodeNameJoinsStringsAndInts) {
    EXPECT_EQ(GameExtension::NewNodeName("Root|DayTask", 2), "Root|DayTask|2");
    EXPECT_EQ(GameExtension::NewNodeName(std::string("Root"), "Skin", 3, std::string("x")), "Root|Skin|3|x");
    EXPECT_EQ(GameExtension::NewNodeName("Root"), "Root");
    EXPECT_EQ(GameExtension::NewNodeName("Root", -1), "Root|-1");
}

TEST(GameExtensionGeometry, IsINTriangle) {
    // A right triangle in the XZ plane: a point is inside when x and z are not negative and x + z
    // is at most 4. So (2, 0, 2) lies on the long edge, while (3, 0, 3) is beyond it.
    const glm::vec3 a(0, 0, 0), b(4, 0, 0), c(0, 0, 4);
    struct Case {
        glm::vec3 p;
        bool inside;
    };
    const Case cases[] = {
        {{1, 0, 1}, true},   {{1, 5, 1}, true},    // above the plane counts by its projection
        {{2, 0, 2}, true},   {{0, 0, 0}, true},    // on an edge and on a corner
        {{3, 0, 3}, false},  {{-0.1f, 0, 1}, false}, {{5, 0, 0}, false},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(GameExtension::IsINTriangle(k.p, a, b, c), k.inside) << k.p.x << "," << k.p.y << "," << k.p.z;
        EXPECT_EQ(GameExtension::IsINTriangle(k.p, c, b, a), k.inside) << "either winding";
    }
    // With the third corner at x = 8 all three lie on one line. The point is on that line too, yet
    // a triangle without area must not report a hit.
    EXPECT_FALSE(GameExtension::IsINTriangle({1, 0, 0}, a, b, {8, 0, 0})) << "a degenerate triangle holds nothing";
    EXPECT_EQ(GameExtension::Abs({-1, 2, -3}), glm::vec3(1, 2, 3));
}

using GameExtensionScene = CoreTest;

TEST_F(GameExtensionScene, CoordinateSettersAndLookAtXZ) {
    auto* parent = eng::GameObject::Create("parent");
    parent->transform()->set_position({10, 0, 0});
    auto* child = eng::GameObject::Create("child", parent->transform());
    child->transform()->set_localPosition({1, 2, 3});

    GameExtension::SetX(child->transform(), 0);
    EXPECT_EQ(child->transform()->position(), glm::vec3(0, 2, 3));
    // SetX works in world space: with the parent at x = 10, a world x of 0 means a local x of -10.
    // SetLocalX below writes the local value directly.
    EXPECT_EQ(child->transform()->localPosition(), glm::vec3(-10, 2, 3));
    GameExtension::SetY(child->transform(), 7);
    GameExtension::SetZ(child->transform(), 8);
    EXPECT_EQ(child->transform()->position(), glm::vec3(0, 7, 8));
    GameExtension::SetLocalX(child->transform(), 1);
    GameExtension::SetLocalY(child->transform(), 1);
    EXPECT_EQ(child->transform()->localPosition(), glm::vec3(1, 1, 8));
    // A null transform must be ignored; there is nothing to assert beyond the call returning.
    GameExtension::SetX(nullptr, 1);

    auto* looker = eng::GameObject::Create("looker")->transform();
    GameExtension::LookAtXZ(looker, {5, 100, 0});
    const glm::vec3 f = looker->forward();
    EXPECT_NEAR(f.x, 1, 1e-5);
    EXPECT_NEAR(f.y, 0, 1e-5) << "stays level whatever the target's height";
    // Flattened to the looker's height this target coincides with the looker, which leaves no
    // direction to face, so the heading along x from the previous call has to stay.
    GameExtension::LookAtXZ(looker, {0, 50, 0});
    EXPECT_NEAR(looker->forward().x, 1, 1e-5) << "a target straight above changes nothing";
}

TEST_F(GameExtensionScene, SetActiveBetterAndTheDescendantHelpers) {
    auto* root = eng::GameObject::Create("root");
    auto* a = eng::GameObject::Create("a", root->transform());
    auto* b = eng::GameObject::Create("b", a->transform());
    auto* c = eng::GameObject::Create("target", root->transform());
    // Shares its name with c, which sits higher up. Depth first search goes through a and b before
    // it gets to c, so the deeper object is the one found.
    auto* deep = eng::GameObject::Create("target", b->transform());
    deep->AddComponent<eng::MeshRenderer>();

    GameExtension::SetActiveBetter(a, false);
    EXPECT_FALSE(a->activeSelf());
    // Repeating the current state and passing null are both accepted and leave a switched off. b
    // keeps its own flag but is inactive through its parent.
    GameExtension::SetActiveBetter(a, false);
    GameExtension::SetActiveBetter(nullptr, true);
    EXPECT_FALSE(b->activeInHierarchy());

    std::vector<std::string> seen;
    GameExtension::ForEachDescendant(root, [&](eng::GameObject* g) { seen.push_back(g->name()); });
    EXPECT_EQ(seen, (std::vector<std::string>{"root", "a", "b", "target", "target"})) << "depth first, inactive too";

    EXPECT_EQ(GameExtension::FindDescendant(root->transform(), "target"), deep->transform()) << "depth first";
    EXPECT_EQ(GameExtension::Find<eng::MeshRenderer>(root->transform(), "target"), deep->GetComponent<eng::MeshRenderer>());
    // The object named "b" exists but carries no MeshRenderer, so the typed search gives null.
    EXPECT_EQ(GameExtension::Find<eng::MeshRenderer>(a->transform(), "b"), nullptr);
    EXPECT_EQ(GameExtension::FindDescendant(root->transform(), "root"), nullptr) << "descendants only";
    EXPECT_EQ(GameExtension::FindDescendant(c->transform(), "missing"), nullptr);
}

TEST_F(GameExtensionScene, LocalBoundsOfMeshes) {
    auto* root = eng::GameObject::Create("prop");
    root->transform()->set_position({100, 0, 0});
    root->transform()->set_localScale(glm::vec3(3));
    root->AddComponent<eng::MeshRenderer>()->set_mesh(eng::MeshBuilder().Box({2, 2, 2}).Build());
    auto* part = eng::GameObject::Create("part", root->transform());
    part->transform()->set_localPosition({3, 0, 0});
    part->transform()->set_localScale({2, 1, 1});
    part->AddComponent<eng::MeshRenderer>()->set_mesh(eng::MeshBuilder().Box({1, 1, 1}).Build());
    // Switched off to show that the bounds still count it. Its box is 1 wide, scaled by 2 and
    // centred at 3, so it spans 2 to 4; joined with the root's -1 to 1 that gives a width of 5 and
    // a centre of 1.5.
    part->SetActive(false);

    const auto own = GameExtension::GetLocalBounds_Prefab(root, false);
    EXPECT_NEAR(own.size.x, 2, 1e-4) << "in the object's own space: its scale and position do not count";
    EXPECT_NEAR(own.center.x, 0, 1e-4);

    const auto all = GameExtension::GetLocalBounds_Prefab(root, true);
    EXPECT_NEAR(all.size.x, 5, 1e-4) << "from -1 to the part's far side at 3 + 1, inactive part included";
    EXPECT_NEAR(all.center.x, 1.5, 1e-4);
    EXPECT_NEAR(all.size.y, 2, 1e-4);

    // No mesh at all, and no object at all, both give a box of size zero.
    const auto none = GameExtension::GetLocalBounds_Prefab(eng::GameObject::Create("empty"), true);
    EXPECT_EQ(none.size, glm::vec3(0));
    EXPECT_EQ(GameExtension::GetLocalBounds_Prefab(nullptr, true).size, glm::vec3(0));
}

}  // namespace

TEST_F(GameExtensionScene, ColourFadeSetsOrAnimatesEveryImageTextAndSprite) {
    auto* root = eng::RectTransform::Create("root");
    auto* image = eng::RectTransform::Create("image", root)->gameObject()->AddComponent<eng::Image>();
    auto* hidden = eng::RectTransform::Create("hidden", root);
    hidden->gameObject()->SetActive(false);
    auto* text = hidden->gameObject()->AddComponent<eng::Text>();
    auto* sprite = eng::GameObject::Create("sprite", root)->AddComponent<eng::SpriteRenderer>();

    // A duration of zero sets the alpha at once, without a frame having to pass.
    GameExtension::SetColorFade(root->gameObject(), 0.25f, 0.0f);
    EXPECT_FLOAT_EQ(image->color().a, 0.25f);
    EXPECT_FLOAT_EQ(text->color().a, 0.25f) << "inactive parts too";
    EXPECT_FLOAT_EQ(sprite->color.a, 0.25f);

    GameExtension::SetColorFade(root->gameObject(), 1.0f, 1.0f);
    Frames(60);  // half a second at the fixture's frame time
    // The fade goes from 0.25 to 1 in one second, so halfway it stands at 0.25 + 0.75 / 2 = 0.625.
    // One frame moves it by about 0.006, and the tolerance allows for a few frames of offset.
    EXPECT_NEAR(image->color().a, 0.625f, 0.02f) << "linear";
    EXPECT_NEAR(sprite->color.a, 0.625f, 0.02f);
    // 60 + 70 frames reach past the 120 the fade lasts, so the end value can be compared exactly.
    Frames(70);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);
    EXPECT_FLOAT_EQ(text->color().a, 1.0f);

    GameExtension::SetColora(image, 0.5f);
    EXPECT_FLOAT_EQ(image->color().a, 0.5f);
    EXPECT_FLOAT_EQ(image->color().r, 1.0f) << "only the alpha changes";
    GameExtension::SetColora(nullptr, 0.5f);
    GameExtension::SetColorFade(nullptr, 0.5f, 0.0f);
}

TEST_F(GameExtensionScene, ScrollValueThatBringsATargetIntoView) {
    // A 200 high viewport over a 1000 high content whose top sits at the viewport's top.
    auto* view = eng::RectTransform::Create("view");
    view->set_sizeDelta({100, 200});
    auto* scroll = view->gameObject()->AddComponent<eng::ScrollRect>();
    auto* content = eng::RectTransform::Create("content", view);
    // Anchored to the view's top edge with the pivot at the top, so the content hangs down from
    // there. The width follows the view, and the height is the 1000 set below.
    content->set_anchorMin({0, 1});
    content->set_anchorMax({1, 1});
    content->set_pivot({0.5f, 1});
    content->set_sizeDelta({0, 1000});
    scroll->content = content;
    scroll->viewport = view;
    auto place = [&](float depth) {
        auto* item = eng::RectTransform::Create("item", content);
        item->set_anchorMin({0.5f, 1});
        item->set_anchorMax({0.5f, 1});
        item->set_sizeDelta({100, 100});
        item->set_anchoredPosition({0, -depth});  // centre depth below the content's top
        return item;
    };
    struct Case {
        float depth;
        // The scroll range is 1000 - 200 = 800, and a target is centred when its depth less half
        // the viewport has been scrolled: 1 - (500 - 100) / 800 = 0.5. Depths of 50 and 950 would
        // fall outside 0 to 1 and are held at the ends.
        float value;
    } const cases[] = {{50, 1.0f}, {100, 1.0f}, {500, 0.5f}, {900, 0.0f}, {950, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(GameExtension::GetScrollViewPosValue(place(c.depth), scroll), c.value, 1e-4) << c.depth;
    }

    // 150 is less than the viewport's 200, so there is nothing to scroll and no range to divide
    // by. The answer is then 1, the top, as it is for a null target.
    content->set_sizeDelta({0, 150});
    EXPECT_FLOAT_EQ(GameExtension::GetScrollViewPosValue(place(500), scroll), 1.0f) << "content that fits";
    EXPECT_FLOAT_EQ(GameExtension::GetScrollViewPosValue(nullptr, scroll), 1.0f);
}
