#pragma once

namespace eng {

class Resources;

// The plain white shapes panel layouts name, painted once so images tint them: "UI/RoundRect"
// (64 px, corner 24, 9-sliced with a border of 28), "UI/Circle" (64 px), "UI/Ring" (128 px, 12 px
// thick) and "UI/Triangle" (64 px, pointing right, a play mark).
void RegisterUiShapes(Resources& resources);

}  // namespace eng
