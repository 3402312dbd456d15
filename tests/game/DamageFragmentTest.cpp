/*
 * Blows a crate with three pieces apart through Fragment::Explosion and follows it to its end on
 * simulated time. The crate starts inactive and under a shelf, so the checks also cover detaching
 * and activating. The assertions depend on the running sum of the Frames calls, so changing one
 * call shifts the later checks.
 */
#include "core/GameLayers.h"
#include "engine/BoxCollider.h"
#include "engine/Rigidbody.h"
#include "engine/Transform.h"
#include "game/Fragment.h"
#include "present/PresentFixture.h"

#include <vector>

namespace {

class FragmentTest : public PresentTest {};

TEST_F(FragmentTest, PiecesFlyApartShrinkAndTheObjectGoesAfterThreeSeconds) {
    MakePools();
    auto* shelf = eng::GameObject::Create("Shelf");
    shelf->transform()->set_position({0, 0, 10});
    auto* crate = eng::GameObject::Create("Crate", shelf->transform());
    // The shelf at z 10 plus this local offset gives world (5, 0, 10), the spot the crate must
    // keep when it loses its parent.
    crate->transform()->set_localPosition({5, 0, 0});
    crate->SetActive(false);
    std::vector<eng::Transform*> pieces;
    for (glm::vec3 at : {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 0, 1)}) {
        auto* piece = eng::GameObject::Create("Piece", crate->transform());
        piece->transform()->set_localPosition(at);
        piece->transform()->set_localScale(glm::vec3(0.5f));
        piece->AddComponent<eng::BoxCollider>();
        pieces.push_back(piece->transform());
    }
    auto* fragment = crate->AddComponent<Fragment>();
    // Reads false once the object is destroyed, when the raw crate pointer can no longer be used.
    const eng::Ref<eng::GameObject> alive = crate;
    fragment->Explosion();

    EXPECT_EQ(crate->transform()->parent(), nullptr);
    EXPECT_TRUE(crate->activeInHierarchy());
    EXPECT_EQ(crate->transform()->position(), glm::vec3(5, 0, 10));
    EXPECT_EQ(Pool_Effect::pool->spawnedCount("018_crash02"), 1);
    Frames(25, 0.02);  // half a second
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        eng::Transform* p = pieces[i];
        EXPECT_EQ(p->gameObject()->layer(), GameLayers::Fragment);
        ASSERT_NE(p->gameObject()->GetComponent<eng::Rigidbody>(), nullptr);
        const glm::vec3 away = p->position() - glm::vec3(5, 0, 10);
        EXPECT_GT(glm::length(glm::vec2(away.x, away.z)), 1.5f) << "piece " << i;  // thrown outwards
        EXPECT_FLOAT_EQ(p->localScale().x, 0.5f);
    }
    Frames(100, 0.02);  // 2.5 s: the shrinking starts
    // 25 + 100 + 13 frames make 2.76 s, so a scale that began at 0.5 should be near 0.25.
    Frames(13, 0.02);   // about half way down
    EXPECT_LT(pieces[0]->localScale().x, 0.35f);
    EXPECT_GT(pieces[0]->localScale().x, 0.15f);
    EXPECT_TRUE(alive);
    Frames(12, 0.02);  // 3 s
    Frames(1, 0.02);
    EXPECT_FALSE(alive);
}

}  // namespace
