/*
 * Breaks an object into its child pieces: it detaches and shows the object, gives each child
 * physics and a push, and schedules the shrinking and the removal.
 */
#include "game/Fragment.h"

#include "core/GameLayers.h"
#include "core/ToolManager.h"
#include "engine/GameObject.h"
#include "engine/Rigidbody.h"
#include "engine/Tweens.h"
#include "engine/Transform.h"
#include "present/Pool_Effect.h"

#include <vector>

void Fragment::Explosion() {
    // Detached first, so that hiding or destroying the former parent does not take the pieces
    // along.
    transform()->SetParent(nullptr);
    gameObject()->SetActive(true);
    const glm::vec3 centre = transform()->position();
    if (eng::Transform* crash = Pool_Effect::GetResources("018_crash02", 1.0f)) {
        crash->set_position(centre + glm::vec3(0, 1, 0));
    }
    // A copy of the child list, so the loop does not depend on the live one.
    const std::vector<eng::Transform*> pieces = transform()->children();
    for (eng::Transform* piece : pieces) {
        piece->gameObject()->set_layer(GameLayers::Fragment);
        auto* body = piece->gameObject()->GetComponent<eng::Rigidbody>();
        // A body the piece already has is reused with its settings.
        if (!body) body = piece->gameObject()->AddComponent<eng::Rigidbody>();
        body->AddExplosionForce(kForce, centre, kRadius);
        // The shrink ends at 2.5 + 0.5 = 3 s, the moment kLifeTime removes the object; change
        // these constants together.
        eng::DOScale(piece, 0.01f, kShrinkTime).SetDelay(kShrinkDelay).SetEase(eng::Ease::Linear);
    }
    // On the tool's clock: our own routines would stop with the deactivation they do.
    ToolManager::DoAction(
        kLifeTime,
        [this] {
            gameObject()->SetActive(false);
            eng::GameObject::Destroy(gameObject());
        },
        this);
}
