/*
 * Checks where rectangles end up: from anchors, pivots and offsets, after moves and reparenting,
 * in instantiated templates, and under canvas scaling and camera canvases. Expected positions are
 * worked out from the 1080 x 2340 screen, whose centre at 540, 1170 is the root canvas's centre. A
 * local position is the child's pivot measured from the parent's pivot, while an anchored position
 * is measured from the anchors. Most of the sums here convert between those two.
 */
#include "GuiFixture.h"

#include "engine/Camera.h"
#include "engine/Resources.h"

#include <glm/gtc/epsilon.hpp>

namespace {

using eng::RectTransform;

::testing::AssertionResult Near(glm::vec2 a, glm::vec2 b, float eps = 1e-3f) {
    // Both axes must be within eps; on failure the two points are printed, which a bare bool would
    // not do.
    if (glm::all(glm::epsilonEqual(a, b, eps))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") vs (" << b.x << ", " << b.y << ")";
}

using GuiLayoutTest = GuiTest;

TEST_F(GuiLayoutTest, AnchorsAndOffsetsPlaceRectanglesAndFollowTheParentsSize) {
    // Take "top bar" in the 400 x 200 parent: the width is 400 - 40 = 360, and the pivot at its
    // top edge sits 10 below the parent's top, at 100 - 10 = 90. In the 600 x 300 parent these
    // become 560 and 140. The height stays 60, as both anchors share one y.
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, pos, size;
        bool byOffsets;  // pos and size are then offsetMin and offsetMax
        glm::vec2 localPos, rectSize;            // in a 400 x 200 parent
        glm::vec2 resizedPos, resizedSize;       // once the parent is 600 x 300
    };
    const Case cases[] = {
        {"pinned centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, false, {10, 20}, {100, 50}, {10, 20}, {100, 50}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, false, {0, 0}, {400, 200}, {0, 0}, {600, 300}},
        {"stretched inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, false, {0, 0}, {380, 160}, {0, 0}, {580, 260}},
        {"top left", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 30}, false, {-195, 95}, {50, 30}, {-295, 145}, {50, 30}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-40, 60}, false, {0, 90}, {360, 60}, {0, 140}, {560, 60}},
        {"bottom right", {1, 0}, {1, 0}, {1, 0}, {-8, 8}, {20, 20}, false, {192, -92}, {20, 20}, {292, -142}, {20, 20}},
        {"offsets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 20}, {-30, -40}, true, {-10, -10}, {360, 140}, {-10, -10}, {560, 240}},
    };
    RectTransform* parent = Box("Parent", root(canvas), {0, 0}, {400, 200});
    std::vector<RectTransform*> children;
    for (const Case& c : cases) {
        RectTransform* rt = RectTransform::Create(c.name, parent);
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->set_pivot(c.pivot);
        if (c.byOffsets) {
            // Offsets are measured from the anchor corners. Here the rectangle runs from (-200 +
            // 10, -100 + 20) to (200 - 30, 100 - 40), which is 360 x 140 centred on (-10, -10).
            rt->set_offsetMin(c.pos);
            rt->set_offsetMax(c.size);
            EXPECT_TRUE(Near(rt->offsetMin(), c.pos)) << c.name;
            EXPECT_TRUE(Near(rt->offsetMax(), c.size)) << c.name;
        } else {
            rt->set_anchoredPosition(c.pos);
            rt->set_sizeDelta(c.size);
        }
        EXPECT_TRUE(Near(glm::vec2(rt->localPosition()), c.localPos)) << c.name;
        EXPECT_TRUE(Near(rt->rect().size(), c.rectSize)) << c.name;
        // A rectangle is given in its own space with the pivot at the origin: pivot (0, 1) and
        // size 50 x 30 put its minimum at (0, -30).
        EXPECT_TRUE(Near(rt->rect().min(), -c.pivot * c.rectSize)) << c.name;
        children.push_back(rt);
    }
    // Only the parent is changed; the children must follow without being set again.
    parent->set_sizeDelta({600, 300});
    for (std::size_t i = 0; i < children.size(); ++i) {
        EXPECT_TRUE(Near(glm::vec2(children[i]->localPosition()), cases[i].resizedPos)) << cases[i].name;
        EXPECT_TRUE(Near(children[i]->rect().size(), cases[i].resizedSize)) << cases[i].name;
    }
    // The rectangle's corners on the screen: the parent sits in the middle of 1080 x 2340.
    const auto corners = children[3]->GetWorldCorners();  // "top left", its pivot at (-295, 145) in the parent
    // Corner 1 is the top left and corner 3 the bottom right. With pivot (0, 1) the top left is
    // the pivot itself, at (245, 1315).
    EXPECT_TRUE(Near(glm::vec2(corners[1]), glm::vec2(540 - 295, 1170 + 145)));
    EXPECT_TRUE(Near(glm::vec2(corners[3]), glm::vec2(540 - 295 + 50, 1170 + 145 - 30)));
}

TEST_F(GuiLayoutTest, MovingARectangleKeepsItsAnchoredValuesInStep) {
    RectTransform* a = Box("A", root(canvas), {-200, 0}, {200, 200});
    RectTransform* b = Box("B", root(canvas), {300, 0}, {100, 100});
    RectTransform* child = Box("Child", a, {10, 10}, {20, 20});
    // Anchored to A's bottom left corner, which is (-100, -100) in A's local space.
    child->SetAnchors({0, 0}, {0, 0});
    child->set_anchoredPosition({10, 10});

    // A tween writes the local position: the anchored position follows.
    child->set_localPosition({-50, -60, 0});
    // (-50, -60) measured from the anchor at (-100, -100) is (50, 40).
    EXPECT_TRUE(Near(child->anchoredPosition(), {50, 40}));

    // Reparenting keeps the world position by default...
    const glm::vec3 world = child->position();
    child->SetParent(b);
    EXPECT_TRUE(Near(glm::vec2(child->position()), glm::vec2(world)));
    // The child stays at (290, 1110) in the world. B's bottom left corner is at (790, 1120), so
    // the anchored position becomes (-500, -10).
    EXPECT_TRUE(Near(child->anchoredPosition(), glm::vec2(world) - glm::vec2(540 + 300 - 50, 1170 - 50)));
    // ... or the anchored values when asked, re-placed in the new parent.
    child->set_anchoredPosition({10, 10});
    child->SetParent(a, false);
    EXPECT_TRUE(Near(child->anchoredPosition(), {10, 10}));
    // A's bottom left corner is at (240, 1070), so the child moves to (250, 1080).
    EXPECT_TRUE(Near(glm::vec2(child->position()), glm::vec2(540 - 200 - 100 + 10, 1170 - 100 + 10)));
}

TEST_F(GuiLayoutTest, InstantiatedCopiesAreLaidOutInTheirNewParent) {
    // The template is built on a root object with no parent sizes to go by, so its stretched width
    // is only settled once a copy is put under a host.
    engine->resources().RegisterTemplate("UI/Bar", [](eng::GameObject& rootObject) {
        auto* bar = rootObject.AddComponent<RectTransform>();
        bar->SetAnchors({0, 0}, {1, 0});  // a bottom bar as wide as its parent
        bar->set_pivot({0.5f, 0});
        bar->set_sizeDelta({-100, 80});
        RectTransform* end = RectTransform::Create("End", bar);
        end->SetAnchors({1, 0.5f}, {1, 0.5f});
        end->set_sizeDelta({40, 40});
    });
    RectTransform* host = Box("Host", root(canvas), {0, 0}, {500, 300});
    eng::GameObject* copy = engine->resources().Instantiate("UI/Bar", host);
    ASSERT_NE(copy, nullptr);
    auto* bar = static_cast<RectTransform*>(copy->transform());
    // The host is 500 wide and the size delta is -100, giving 400.
    EXPECT_TRUE(Near(bar->rect().size(), {400, 80}));
    EXPECT_TRUE(Near(glm::vec2(bar->localPosition()), {0, -150}));
    auto* end = static_cast<RectTransform*>(bar->Find("End"));
    // Measured from the bar's pivot at its bottom centre, the middle of the right edge is half of
    // 400 across and half of 80 up.
    EXPECT_TRUE(Near(glm::vec2(end->localPosition()), {200, 40}));
}

TEST_F(GuiLayoutTest, CanvasScaleIsOneOnTheReferenceScreenAndFollowsTheHeight) {
    struct Case {
        int width, height;
        float match;
        float scale;
    };
    // The scale is the screen's ratio to 1080 x 2340, with match 1 using the height alone. The
    // blend in the last case is geometric: 2^0.5 * 1^0.5 is about 1.414, where a plain average
    // would give 1.5.
    const Case cases[] = {
        {1080, 2340, 1.0f, 1.0f},
        {540, 1170, 1.0f, 0.5f},
        {1440, 2560, 1.0f, 2560.0f / 2340.0f},
        {720, 2340, 1.0f, 1.0f},              // a narrower screen keeps the height's scale
        {2160, 2340, 0.5f, std::sqrt(2.0f)},  // halfway between the width's 2 and the height's 1
    };
    RectTransform* stretched = RectTransform::Create("Full", root(canvas));
    stretched->SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    stretched->set_sizeDelta(glm::vec2(0.0f));
    auto* scaler = canvas->gameObject()->GetComponent<eng::CanvasScaler>();
    for (const Case& c : cases) {
        scaler->matchWidthOrHeight = c.match;
        engine->SetScreenSize(c.width, c.height);
        Frames(1);
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale) << c.width << "x" << c.height;
        // The canvas is measured in units, not pixels: 540 x 1170 at scale 0.5 is again 1080 x
        // 2340 units.
        const glm::vec2 units = glm::vec2(c.width, c.height) / c.scale;
        EXPECT_TRUE(Near(root(canvas)->rect().size(), units));
        // Children stretched over the canvas follow the screen.
        EXPECT_TRUE(Near(stretched->rect().size(), units));
        const auto corners = stretched->GetWorldCorners();
        // Corner 2 is the top right. World corners are in pixels here, so it must match the screen
        // size whatever the scale.
        EXPECT_TRUE(Near(glm::vec2(corners[2]), glm::vec2(c.width, c.height), 1e-2f));
    }
}

TEST_F(GuiLayoutTest, ScreenPointsMeetCanvasesThroughTheirCamera) {
    // Overlay canvases are in pixel space.
    RectTransform* box = Box("Box", root(canvas), {100, 50}, {200, 200});
    glm::vec2 local;
    // The box's centre is at (640, 1220) on the screen, so the point (670, 1200) is (30, -20) from
    // it. An overlay canvas has no camera to pass.
    ASSERT_TRUE(eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*box, {540 + 130, 1170 + 30}, nullptr, local));
    EXPECT_TRUE(Near(local, {30, -20}));

    // A camera canvas fills its camera's view planeDistance in front of it, so a widget is seen
    // and hit where the same layout puts it on an overlay.
    for (bool cameraInside : {false, true}) {
        eng::Canvas* ui = MakeCanvas(cameraInside ? "UIRootWithCamera" : "UIRoot", 1);
        auto* cam = eng::GameObject::Create("UICamera", cameraInside ? ui->transform() : nullptr)->AddComponent<eng::Camera>();
        cam->transform()->set_position({3, 4, -500});
        cam->transform()->set_eulerAngles({10, 20, 0});
        const glm::vec3 camAt = cam->transform()->position();
        ui->renderMode = eng::Canvas::RenderMode::ScreenSpaceCamera;
        ui->worldCamera = cam;
        int clicks = 0;
        eng::Button* button = CountingButton("Button", root(ui), {200, 300}, {100, 100}, clicks);
        Frames(2);
        EXPECT_TRUE(Near(glm::vec2(cam->transform()->position()), glm::vec2(camAt))) << "a camera inside its canvas stays put";
        EXPECT_TRUE(Near(Center(button), {540 + 200, 1170 + 300}, 0.05f)) << cameraInside;
        // Undoing the camera's rotation turns the offset into camera space, where z is the
        // distance along the view.
        const glm::vec3 inCamera = glm::inverse(cam->transform()->rotation()) * (root(ui)->position() - camAt);
        EXPECT_NEAR(inCamera.z, ui->planeDistance, 1e-2f);
        // 30 off the button's centre on both axes, within its half size of 50.
        Tap({540 + 230, 1170 + 330});
        EXPECT_EQ(clicks, 1);

        // A world point as a world camera sees it, carried onto the canvas: where a tip goes.
        auto* world = eng::GameObject::Create("Main")->AddComponent<eng::Camera>();
        world->transform()->set_position({0, 10, -10});
        world->transform()->set_eulerAngles({45, 0, 0});
        glm::vec3 onCanvas;
        ASSERT_TRUE(eng::RectTransformUtility::WorldToCanvasPoint(*world, {3, 0, 2}, *root(ui), cam, onCanvas));
        // The two cameras have different poses, but the point on the canvas must show at the same
        // pixel as the original world point.
        EXPECT_TRUE(Near(glm::vec2(cam->WorldToScreenPoint(onCanvas)), glm::vec2(world->WorldToScreenPoint({3, 0, 2})), 0.05f));
        // A local z of 0 means the point lies in the canvas's plane.
        EXPECT_NEAR(root(ui)->InverseTransformPoint(onCanvas).z, 0.0f, 1e-3f);
        // This point is (0, 10, -20) from the camera, and the view runs down and forward at 45
        // degrees, so its depth is negative.
        EXPECT_FALSE(eng::RectTransformUtility::WorldToCanvasPoint(*world, {0, 20, -30}, *root(ui), cam, onCanvas)) << "behind the camera";
        eng::GameObject::Destroy(ui->gameObject());
        eng::GameObject::Destroy(world->gameObject());
        // A camera inside the canvas goes with it, so only the separate one needs its own Destroy.
        if (!cameraInside) eng::GameObject::Destroy(cam->gameObject());
        Frames(1);
    }
}

}  // namespace
