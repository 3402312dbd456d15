#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/EngineFixture.h"
#include "engine/Transform.h"
#include "game/SectorArea.h"

#include <string>
#include <vector>

namespace {

// A cone 60 degrees wide and 2 long at the origin, looking along +x unless turned.
class SectorAreaTest : public EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        area = eng::GameObject::Create("Eye")->AddComponent<SectorArea>();
        area->SetRange(2);
    }
    eng::BoxCollider2D* Box(const std::string& name, glm::vec2 at, float size, int layer = 9) {
        auto* go = eng::GameObject::Create(name);
        go->set_layer(layer);
        go->transform()->set_position({at, 0});
        auto* box = go->AddComponent<eng::BoxCollider2D>();
        box->set_size(glm::vec2(size));
        return box;
    }
    SectorArea* area = nullptr;
};

TEST_F(SectorAreaTest, PointsInsideTheCone) {
    struct Case {
        float turn;
        glm::vec2 point;
        bool inside;
    };
    const Case cases[] = {
        {0, {1.0f, 0.0f}, true},     {0, {1.99f, 0.0f}, true},  {0, {2.0f, 0.0f}, false},  // the rim is out
        {0, {1.0f, 0.55f}, true},    {0, {1.0f, 0.6f}, false},  {0, {1.0f, -0.55f}, true},  // 28.8 / 31.0 degrees
        {0, {-1.0f, 0.0f}, false},   {0, {0.0f, 0.0f}, true},   {90, {0.0f, 1.0f}, true},
        {90, {1.0f, 0.0f}, false},   {180, {-1.5f, 0.2f}, true},
    };
    for (const Case& c : cases) {
        area->transform()->set_eulerAngles({0, 0, c.turn});
        EXPECT_EQ(area->IsInArea(c.point), c.inside) << "turn " << c.turn << " point " << c.point.x << "," << c.point.y;
    }
}

TEST_F(SectorAreaTest, BoundsCountByTheirLeftEdge) {
    // Left edge at x 1 from y -3: its top, y -0.5, is 26.6 degrees off the axis.
    EXPECT_TRUE(area->IsInArea(eng::Rect{1, -3, 0.5f, 2.5f}));
    EXPECT_FALSE(area->IsInArea(eng::Rect{1, -3, 0.5f, 2.0f}));
    // Its right part reaches into the cone, its left edge does not.
    EXPECT_FALSE(area->IsInArea(eng::Rect{-0.5f, -0.2f, 2.0f, 0.4f}));
}

TEST_F(SectorAreaTest, FindsTheCollidersInsideOnTheLayersAsked) {
    Box("ahead", {1, 0}, 0.2f);
    Box("otherLayer", {1.2f, 0}, 0.2f, 10);
    Box("behind", {-1, 0}, 0.2f);
    Box("corner", {1.2f, 0.9f}, 0.6f);  // meets the query box, but its left edge is outside the cone
    std::vector<eng::Collider2D*> found;
    ASSERT_TRUE(area->CanFindTargets(eng::LayerBit(9), found));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->gameObject()->name(), "ahead");
    eng::Collider2D* first = nullptr;
    EXPECT_TRUE(area->CanFindTarget(eng::LayerBit(9) | eng::LayerBit(10), first));
    ASSERT_NE(first, nullptr);

    // Turned to look along -x, only "behind" is ahead.
    area->transform()->set_eulerAngles({0, 0, 180});
    ASSERT_TRUE(area->CanFindTarget(eng::LayerBit(9), first));
    EXPECT_EQ(first->gameObject()->name(), "behind");
    area->SetRange(0.5f);
    EXPECT_FALSE(area->CanFindTargets(eng::LayerBit(9), found));
    EXPECT_TRUE(found.empty());
    EXPECT_FALSE(area->CanFindTarget(eng::LayerBit(9), first));
    EXPECT_EQ(first, nullptr);
}

}  // namespace
