#include "present/VFX.h"

eng::Transform* VFX::GetResources(std::string_view name) { return Spawn(name, nullptr); }

eng::Transform* VFX::GetResources(std::string_view name, eng::Transform* parent) { return Spawn(name, parent); }

eng::Transform* VFX::GetTentacle(eng::Transform* parent) { return Spawn("Tentacl_UV", parent); }
