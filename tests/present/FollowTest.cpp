/*
 * Tests two followers: a label that shows a value and turns to the camera, and an effect that
 * stays at an offset from its target. Labels are built with or without their child parts, because
 * the component has to work either way. The value tests read text and fill straight after the
 * call, while facing and following are checked after a frame.
 */
#include "engine/EngineFixture.h"

#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "present/FollowEffect.h"
#include "present/FollowTip.h"

#include <cmath>

namespace {

class FollowTest : public EngineTest {
public:
    // A label with its count text and bar, as the unit and door labels have them.
    FollowTip* MakeLabel(bool withParts = true) {
        eng::GameObject* go = eng::GameObject::Create("Label");
        if (withParts) {
            eng::RectTransform::Create("Num", go->transform())->gameObject()->AddComponent<eng::Text>();
            auto* progress = eng::RectTransform::Create("Progress", go->transform());
            eng::RectTransform::Create("ProgressValue", progress)->gameObject()->AddComponent<eng::Image>();
        }
        // The component comes last, once the named children are there for it to find.
        return go->AddComponent<FollowTip>();
    }
    eng::Camera* MakeCamera(const glm::vec3& at) {
        eng::GameObject* go = eng::GameObject::Create("Main Camera");
        // The tag has to be set for the label to find this camera as the main one.
        go->set_tag("MainCamera");
        go->transform()->set_position(at);
        return go->AddComponent<eng::Camera>();
    }
};

TEST_F(FollowTest, LabelTextsAndFill) {
    FollowTip* label = MakeLabel();
    ASSERT_NE(label->Scale.get(), nullptr);
    ASSERT_NE(label->ProgressValue.get(), nullptr);
    struct Case {
        float start, end;  // end < 0: the progress form with start
        const char* text;
        float fill;
    };
    // Counts are cut down to whole numbers, so 7.9 shows as 7 while the fill keeps 0.79. The fill
    // stops at 1 for 12 of 10, and 0 of 0 must give 0 and not a division by zero. As a float 0.29
    // lies slightly below its decimal value, so cutting off the exact product with 100 would show
    // 28%.
    const Case cases[] = {
        {3, 10, "3/10", 0.3f},     {7.9f, 10, "7/10", 0.79f}, {12, 10, "12/10", 1.0f}, {0, 0, "0/0", 0.0f},
        {0.45f, -1, "45%", 0.45f}, {0.29f, -1, "29%", 0.29f}, {1, -1, "100%", 1.0f},  {0, -1, "0%", 0.0f},
    };
    for (const Case& c : cases) {
        if (c.end < 0) {
            label->UpdateValue(c.start);
        } else {
            label->UpdateValue(c.start, c.end);
        }
        EXPECT_EQ(label->Scale->text(), c.text) << c.start << " " << c.end;
        EXPECT_NEAR(label->ProgressValue->fillAmount(), c.fill, 1e-6f) << c.start << " " << c.end;
    }
}

TEST_F(FollowTest, ALabelWithoutPartsTakesValuesQuietly) {
    FollowTip* label = MakeLabel(false);
    // Drops what building the label may have logged, so the final check covers the two updates
    // alone.
    logged.clear();
    label->UpdateValue(1, 2);
    label->UpdateValue(0.5f);
    EXPECT_EQ(label->Scale.get(), nullptr);
    EXPECT_TRUE(logged.empty());
}

TEST_F(FollowTest, ALabelFacesTheCameraUprightOrStraight) {
    MakeCamera({0.0f, 10.0f, -10.0f});
    FollowTip* upright = MakeLabel(false);
    upright->transform()->set_position({5.0f, 0.0f, 0.0f});
    FollowTip* straight = MakeLabel(false);
    // Both labels stand 5 units to the side of the camera, so they differ only in whether that
    // sideways part counts.
    straight->IsIgnoreX = false;
    straight->transform()->set_position({5.0f, 0.0f, 0.0f});
    Frames(1);
    ASSERT_NE(upright->Cam.get(), nullptr) << "takes the main camera";
    const glm::vec3 a = upright->transform()->forward();
    const glm::vec3 b = straight->transform()->forward();
    // From (5, 0, 0) the camera lies at (-5, 10, -10). The upright label drops the x part and
    // faces (0, 10, -10), and the straight one keeps it.
    const glm::vec3 wantA = glm::normalize(glm::vec3(0.0f, 10.0f, -10.0f));
    const glm::vec3 wantB = glm::normalize(glm::vec3(-5.0f, 10.0f, -10.0f));
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(a[i], wantA[i], 1e-4f) << i;
        EXPECT_NEAR(b[i], wantB[i], 1e-4f) << i;
    }
}

TEST_F(FollowTest, AnEffectFollowsItsTargetWithTheOffset) {
    eng::GameObject* target = eng::GameObject::Create("Slime");
    auto* effect = eng::GameObject::Create("Trail")->AddComponent<FollowEffect>();
    effect->transform()->set_position({9.0f, 9.0f, 9.0f});
    Frames(1);
    EXPECT_EQ(effect->transform()->position(), glm::vec3(9.0f)) << "no target, it stays";

    target->transform()->set_position({1.0f, 0.0f, 2.0f});
    effect->SetTarget(target->transform(), {0.0f, 0.5f, 0.0f});
    // SetTarget places the effect at once, so it is not seen at its old position for a frame.
    EXPECT_EQ(effect->transform()->position(), glm::vec3(1.0f, 0.5f, 2.0f));
    for (int i = 1; i <= 3; ++i) {
        target->transform()->set_position({1.0f + i, 0.0f, 2.0f - i});
        Frames(1);
        EXPECT_EQ(effect->transform()->position(), glm::vec3(1.0f + i, 0.5f, 2.0f - i)) << i;
    }
    // The last round left the target at (4, 0, -1), so the effect has to stay at that point plus
    // its offset of 0.5 in y.
    eng::GameObject::Destroy(target);
    Frames(2);
    EXPECT_EQ(effect->transform()->position(), glm::vec3(4.0f, 0.5f, -1.0f)) << "a gone target leaves it where it was";
}

}  // namespace
