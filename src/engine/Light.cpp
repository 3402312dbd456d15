/*
 * Registers the light with the render system when enabled and unregisters it when disabled.
 */
#include "engine/Light.h"

#include "engine/Engine.h"
#include "engine/RenderSystem.h"

namespace eng {

void Light::OnEnable() { Engine::Get().Service<RenderSystem>().Add(this); }
void Light::OnDisable() { Engine::Get().Service<RenderSystem>().Remove(this); }

}  // namespace eng
