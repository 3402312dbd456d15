/*
 * Gathers a figure's sprites in Awake so that Hide can give them one shared material.
 */
#include "present/OutLine2D.h"

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "present/OutLine_Disable.h"

void OutLine2D::Awake() {
    Sprites.clear();
    const auto all = gameObject()->GetComponentsInChildren<eng::SpriteRenderer>(true);
    // The first renderer supplies InitMat even when its marker keeps it out of Sprites.
    InitMat = all.empty() ? nullptr : all.front()->sharedMaterial();
    for (eng::SpriteRenderer* sprite : all) {
        if (!sprite->gameObject()->GetComponent<OutLine_Disable>()) Sprites.emplace_back(sprite);
    }
}

void OutLine2D::Hide() {
    for (const auto& ref : Sprites) {
        if (eng::SpriteRenderer* sprite = ref.get()) sprite->set_sharedMaterial(InitMat);
    }
}
