#pragma once
#include <memory>
#include <string>

namespace eng {

class Object;

namespace detail {
// Shared by an object and every weak handle to it; cleared when the object is destroyed.
struct Anchor {
    Object* object = nullptr;
};
}  // namespace detail

// Base of everything that lives in a scene: game objects and their components.
class Object {
public:
    Object() = default;
    // A copy is a new object: it gets no handles of the original.
    Object(const Object& other) : name_(other.name_) {}
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    // Deferred destruction: the object lives until the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }

    std::shared_ptr<detail::Anchor> Anchor() const;

protected:
    void MarkDestroyPending() { destroyPending_ = true; }

private:
    std::string name_;
    mutable std::shared_ptr<detail::Anchor> anchor_;
    bool destroyPending_ = false;
};

}  // namespace eng
