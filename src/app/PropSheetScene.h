#pragma once

// A dev scene that lays the model kit out page by page on a ground, seen as the play camera sees
// things (40 degrees down), to look the models over: "right"/"left" turn the pages, "b" walks
// round to their backs.
void BuildPropSheetScene();
