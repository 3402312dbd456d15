#pragma once

namespace eng {
class GameObject;
}

// Estimates the volume inside an object's convex mesh collider by casting rays: a grid point of
// the mesh's world box lies inside when a ray from it towards the collider's centre never meets
// the collider (from outside it would meet the surface on the way in). It works on any physics
// world, headless included; the collider must be live (its object active in a scene). The mesh
// is the object's own, or for a model kept in children the first one found there.
class OBJVolume {
public:
    static constexpr int sampleCount = 100;  // points per axis: 10^6 rays

    // In cubic world units; 0 (logged) without a mesh collider or a mesh.
    static float GetCalculateVolume(const eng::GameObject* object, int samples = sampleCount);
};
