#pragma once
#include <cstdint>

namespace eng {

// Physics layers are 0..31 (GameObject::layer); a mask has bit n set for layer n.
using LayerMask = std::uint32_t;
inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = 0xffffffffu;
constexpr bool IsValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }
constexpr LayerMask LayerBit(int layer) { return IsValidLayer(layer) ? LayerMask{1} << layer : 0; }

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction : std::uint8_t { Collide, Ignore };

}  // namespace eng
