#pragma once

namespace eng {

class Resources;

// The plain white shapes panel layouts name, painted once so images tint them: "UI/RoundRect"
// (64 px, corner 24, 9-sliced with a border of 28), "UI/Circle" (64 px), "UI/Ring" (128 px, 12 px
// thick), "UI/Triangle" (64 px, pointing right, a play mark), "UI/FocusHole" (256 px, white with a
// clear disc touching its edges, a spotlight's hole) and "UI/Hand" (128 px, a pointing hand in white
// with a brown outline, fingertip at (52, 6)).
void RegisterUiShapes(Resources& resources);

}  // namespace eng
