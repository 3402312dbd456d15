#pragma once

namespace eng {
class Resources;
}

// Registers the pool roots "Pool/Pool_OBJ", "Pool/Pool_Effect", "Pool/Pool_Sound" and "Pool/VFX",
// each an ObjectPool with its front-end and the objects it hands out, which are registered too as
// "<root>/<name>" (for example "Pool/Pool_Sound/SFX_Once"). Looks are placeholders until the art
// kit draws them.
void RegisterPoolTemplates(eng::Resources& resources);
void RegisterPoolTemplates();
