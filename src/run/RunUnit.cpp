/*
 * Gives a track unit its worth and, on selection, swaps its shared material for a private outline
 * copy; deselecting puts InitMat back.
 */
#include "run/RunUnit.h"

#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/Transform.h"
#include "model/DataContral.h"
#include "model/RunGameModel.h"

// The branches meet at s 50 with 0.01; s 10 gives 0.026 and s 100 gives 0.005.
float RunUnit::OutlineWidth(float s) { return s > 50.0f ? 50.0f / s * 0.01f : 0.03f - 0.0004f * s; }

float RunUnit::GetEXP(int lv) {
    const RunGameModel* run = DataContral::RunGame();
    return run ? static_cast<float>(run->GetUnitEXP(lv)) : 0.0f;
}

void RunUnit::SetSelectMat(bool isSelect) {
    eng::MeshRenderer* renderer = Renderer.get();
    if (!renderer) return;
    if (!isSelect || !InitMat) {
        renderer->set_sharedMaterial(InitMat);
        return;
    }
    if (!outlineMat_) {
        outlineMat_ = std::make_shared<eng::Material>(*eng::Material::Find("OutLine/" + InitMat->name()));
    }
    outlineMat_->SetFloat("_Outline", OutlineWidth(transform()->localScale().x));
    renderer->set_sharedMaterial(outlineMat_);
}
