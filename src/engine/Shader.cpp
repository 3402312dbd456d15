/*
 * Looks up the current engine's RenderSystem on each call and caches nothing here.
 */
#include "engine/Shader.h"

#include "engine/Engine.h"
#include "engine/RenderSystem.h"

namespace eng {

void Shader::SetGlobalFloat(const std::string& name, float value) { Engine::Get().Service<RenderSystem>().SetGlobalFloat(name, value); }

}  // namespace eng
