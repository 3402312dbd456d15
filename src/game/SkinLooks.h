#pragma once
#include "engine/Color.h"

#include <string_view>

// The colours of each skin and wing, by ImageName: the slime's 3D model and the drawn icons share
// them, so a skin looks the same on the map and on its button.
struct SkinLook {
    std::string_view ImageName;
    eng::Color Body;
    eng::Color Accent;
};

inline const SkinLook kSkinLooks[] = {
    {"Skin_01", {0.45f, 0.85f, 0.40f, 1}, {0.25f, 0.60f, 0.25f, 1}},  // jelly
    {"Skin_02", {0.95f, 0.30f, 0.40f, 1}, {1.00f, 0.90f, 0.40f, 1}},  // strawberry, seeds
    {"Skin_03", {0.55f, 0.95f, 0.80f, 1}, {0.20f, 0.70f, 0.45f, 1}},  // mint, leaf
    {"Skin_04", {0.35f, 0.45f, 0.95f, 1}, {0.70f, 0.80f, 1.00f, 1}},  // blueberry
    {"Skin_05", {0.85f, 0.25f, 0.10f, 1}, {1.00f, 0.70f, 0.10f, 1}},  // lava, glowing cracks
    {"Skin_06", {0.15f, 0.15f, 0.45f, 1}, {1.00f, 0.95f, 0.60f, 1}},  // starry sky, stars
    {"Skin_07", {1.00f, 0.80f, 0.25f, 1}, {0.85f, 0.55f, 0.10f, 1}},  // gold, crown
    {"Skin_08", {0.95f, 0.55f, 0.85f, 1}, {0.40f, 0.85f, 0.95f, 1}},  // rainbow, stripes
    {"Skin_09", {0.92f, 0.94f, 1.00f, 1}, {0.55f, 0.60f, 0.80f, 1}},  // ghost
};

inline const SkinLook kWingLooks[] = {
    {"Wing_01", {0.97f, 0.97f, 1.00f, 1}, {0.80f, 0.85f, 0.95f, 1}},  // small feathered
    {"Wing_02", {0.95f, 0.55f, 0.85f, 1}, {0.55f, 0.30f, 0.85f, 1}},  // butterfly
    {"Wing_03", {1.00f, 1.00f, 0.95f, 1}, {1.00f, 0.85f, 0.35f, 1}},  // angel
    {"Wing_04", {0.45f, 0.10f, 0.15f, 1}, {0.15f, 0.05f, 0.08f, 1}},  // demon, bat-like
    {"Wing_05", {1.00f, 0.55f, 0.15f, 1}, {1.00f, 0.90f, 0.30f, 1}},  // phoenix
    {"Wing_06", {0.25f, 0.60f, 0.35f, 1}, {0.10f, 0.30f, 0.15f, 1}},  // dragon
};

// The look named imageName in looks, or the first one for a name the art does not know.
template <std::size_t N>
const SkinLook& FindLook(const SkinLook (&looks)[N], std::string_view imageName) {
    for (const SkinLook& look : looks) {
        if (look.ImageName == imageName) return look;
    }
    return looks[0];
}
