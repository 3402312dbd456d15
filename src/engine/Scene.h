#pragma once
#include <string>
#include <vector>

namespace eng {

class GameObject;

// A set of root objects. The engine has the loaded scene, the scene of objects kept across loads,
// and a storage scene for templates, whose objects are never live.
class Scene {
public:
    Scene(std::string name, bool live) : name_(std::move(name)), live_(live) {}

    const std::string& name() const { return name_; }
    bool live() const { return live_; }
    const std::vector<GameObject*>& roots() const { return roots_; }

private:
    friend class GameObject;
    friend class Transform;
    friend class Engine;
    void AddRoot(GameObject* go);
    void RemoveRoot(GameObject* go);

    std::string name_;
    bool live_;
    std::vector<GameObject*> roots_;
};

}  // namespace eng
