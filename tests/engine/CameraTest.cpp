/*
 * Checks a camera's mapping between world and screen points, its frustum test for boxes and the
 * choice of the main camera. The fixture builds on a fresh engine and adds one camera that is
 * moved and tilted, so the round trips run through a real rotation and offset. The frustum test
 * resets that pose, which lets its boxes be given along plain world axes.
 */
#include "EngineFixture.h"

#include "engine/Camera.h"
#include "engine/Transform.h"

namespace {

class CameraTest : public EngineTest {
public:
    void SetUp() override {
        // The base SetUp comes first: it builds the engine and loads the scene before the camera
        // is created.
        EngineTest::SetUp();
        cam = eng::GameObject::Create("Cam")->AddComponent<eng::Camera>();
        cam->transform()->set_position({1, 2, -10});
        cam->transform()->set_eulerAngles({20, 30, 0});
    }
    eng::Camera* cam = nullptr;
};

}  // namespace

TEST_F(CameraTest, ScreenPointsRoundTripAndTheCentreLooksAhead) {
    // A point 7 units along the view lands at 270, 585, the middle of a 540 x 1170 screen, and its
    // z is that distance of 7.
    const glm::vec3 ahead = cam->transform()->position() + cam->transform()->forward() * 7.0f;
    const glm::vec3 s = cam->WorldToScreenPoint(ahead);
    EXPECT_NEAR(s.x, 270, 1e-2);
    EXPECT_NEAR(s.y, 585, 1e-2);
    EXPECT_NEAR(s.z, 7, 1e-4);
    for (const glm::vec3 p : {glm::vec3(3, 1, 4), glm::vec3(-2, 0, 20), glm::vec3(0, 5, 0)}) {
        const glm::vec3 screen = cam->WorldToScreenPoint(p);
        // The z from WorldToScreenPoint is passed back in: a pixel alone would only fix a ray, not
        // a point.
        const glm::vec3 back = cam->ScreenToWorldPoint(screen);
        EXPECT_NEAR(glm::distance(back, p), 0, 1e-3) << p.x << "," << p.y << "," << p.z;
    }
    // Right of the view is right on screen, up is up.
    const glm::vec3 right = cam->WorldToScreenPoint(ahead + cam->transform()->right());
    const glm::vec3 up = cam->WorldToScreenPoint(ahead + cam->transform()->up());
    EXPECT_GT(right.x, s.x);
    EXPECT_GT(up.y, s.y);
}

TEST_F(CameraTest, FrustumKeepsWhatIsInViewAndTouchingBoxes) {
    cam->transform()->set_position({0, 0, 0});
    // The quaternion's first argument is w, so this is no rotation and the camera looks along +z.
    cam->transform()->set_rotation(glm::quat(1, 0, 0, 0));
    // With far at 100, the box centred at z 99.8 runs from 99.3 to 100.3 and still counts as
    // visible.
    cam->farClipPlane = 100;
    const auto planes = cam->CalculateFrustumPlanes();
    struct Case {
        glm::vec3 center;
        glm::vec3 size;
        bool visible;
    } cases[] = {
        {{0, 0, 10}, {1, 1, 1}, true},
        {{0, 0, -5}, {1, 1, 1}, false},     // behind
        {{0, 0, 150}, {1, 1, 1}, false},    // beyond far
        {{0, 0, 99.8f}, {1, 1, 1}, true},   // straddles far
        {{40, 0, 10}, {1, 1, 1}, false},    // off to the side
        {{40, 0, 10}, {80, 1, 1}, true},    // a wide box reaching in
    };
    for (const auto& c : cases) EXPECT_EQ(eng::Camera::TestPlanesAABB(planes, c.center, c.size), c.visible) << c.center.x << "," << c.center.z;
}

TEST_F(CameraTest, MainPrefersTheTaggedCamera) {
    EXPECT_EQ(eng::Camera::main(), cam);
    auto* tagged = eng::GameObject::Create("Main");
    tagged->set_tag("MainCamera");
    auto* mainCam = tagged->AddComponent<eng::Camera>();
    EXPECT_EQ(eng::Camera::main(), mainCam);
    // An inactive tagged camera is passed over, so main falls back to the untagged one.
    tagged->SetActive(false);
    EXPECT_EQ(eng::Camera::main(), cam);
}
