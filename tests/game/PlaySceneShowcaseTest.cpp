/*
 * Checks that the showcase displays the looks used in play, by comparing its active models with
 * the slime template's children of the same name. ActiveLook finds the one on display, and the
 * names and meshes are then matched against the skin and wing tables.
 */
#include "game/PlaySceneFixture.h"

#include "engine/MeshRenderer.h"
#include "game/SlimeTemplate.h"
#include "present/ShowContral.h"

namespace {

using PlaySceneShowcaseTest = PlaySceneTest;

// The renderer of the active child of parent other than the skipped ones, or null.
const eng::MeshRenderer* ActiveLook(const eng::Transform* parent) {
    // Bones and the wing holder are passed over because they can be active beside the look; an
    // active child without a renderer is passed over too. The first match wins.
    for (const eng::Transform* c : parent->children()) {
        const std::string& name = c->gameObject()->name();
        if (name == "Bone" || name == "Slm_Wings" || name == "Wing_Bone" || !c->gameObject()->activeSelf()) continue;
        if (const auto* r = c->gameObject()->GetComponent<eng::MeshRenderer>()) return r;
    }
    return nullptr;
}

TEST_F(PlaySceneShowcaseTest, TheShowcaseWearsTheGamesOwnSkinsAndWings) {
    ASSERT_NE(StartPlay(0), nullptr);
    ShowContral* show = ShowContral::Inst;
    ASSERT_NE(show, nullptr);
    const eng::Transform* slimeModel = eng::Resources::Get().LoadTemplate(SlimeTemplate::Path)->transform()->Find("Model");
    const auto& skins = DataContral::ExcleData().m_SkinData;
    const auto& wings = DataContral::ExcleData().m_WingData;
    ASSERT_GE(skins.size(), 2u);
    ASSERT_GE(wings.size(), 2u);

    // The skin is given by its table ID, while the 1 selects the wing in row 1, as the name check
    // below confirms.
    show->Show(skins[1].ID, 1);
    const eng::MeshRenderer* skin = ActiveLook(show->ShowModelTra.get());
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->gameObject()->name(), skins[1].ImageName);
    EXPECT_EQ(skin->mesh(), slimeModel->Find(skins[1].ImageName)->gameObject()->GetComponent<eng::MeshRenderer>()->mesh())
        << "the same model the slime wears in play";
    const eng::MeshRenderer* wing = ActiveLook(show->ShowModelWingTra.get());
    ASSERT_NE(wing, nullptr);
    EXPECT_EQ(wing->gameObject()->name(), wings[1].ImageName);

    // Wings shown alone hang under a transform of their own, so the lookup starts from there.
    show->ShowWing(0);
    const eng::MeshRenderer* alone = ActiveLook(show->ShowWingTra.get());
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->mesh(), slimeModel->Find("Slm_Wings/" + wings[0].ImageName)->gameObject()->GetComponent<eng::MeshRenderer>()->mesh());
}

}  // namespace
