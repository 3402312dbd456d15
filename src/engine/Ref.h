#pragma once
#include "engine/Object.h"

#include <memory>
#include <type_traits>

namespace eng {

// A weak handle to a scene object or component. It reads as null once the object is destroyed,
// so callbacks that outlive their target can test it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) anchor_ = static_cast<const Object*>(object)->Anchor();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        if (!anchor_ || !anchor_->object) return nullptr;
        return static_cast<T*>(anchor_->object);
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

    void reset() { anchor_.reset(); }

private:
    std::shared_ptr<detail::Anchor> anchor_;
};

}  // namespace eng
