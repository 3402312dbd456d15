#pragma once

// The scene shown until the game's own boot scene exists: lit props, a sprite, a particle
// effect, a trail and a GUI panel from a template, so the window and screenshots show every
// drawing path at work.
void BuildDemoScene();
