#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

// Listeners of a widget event (a click, a new value). AddListener returns an id for removing
// exactly that listener again. Listeners may add or remove listeners while the signal runs: the
// ones added wait for the next Invoke, removed ones are not called. A copy starts without
// listeners, since they belong to whoever bound them (copies come from templates).
template <class... Args>
class Signal {
public:
    using Id = std::uint64_t;
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) = delete;

    Id AddListener(Listener listener) {
        if (!listener) return 0;
        entries_.push_back({next_, std::make_shared<Listener>(std::move(listener))});
        return next_++;
    }
    void RemoveListener(Id id) {
        for (auto& e : entries_) {
            if (e.id == id && e.fn) {
                e.fn.reset();
                holes_ = true;
            }
        }
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& e : entries_) e.fn.reset();
        holes_ = !entries_.empty();
        Compact();
    }
    std::size_t listenerCount() const {
        std::size_t n = 0;
        for (const auto& e : entries_) n += e.fn != nullptr;
        return n;
    }

    void Invoke(Args... args) {
        ++depth_;
        const std::size_t n = entries_.size();
        for (std::size_t i = 0; i < n; ++i) {
            // Held while it runs: the listener may remove itself.
            if (std::shared_ptr<Listener> fn = entries_[i].fn) (*fn)(args...);
        }
        --depth_;
        Compact();
    }

private:
    struct Entry {
        Id id = 0;
        std::shared_ptr<Listener> fn;
    };
    void Compact() {
        if (depth_ > 0 || !holes_) return;
        std::erase_if(entries_, [](const Entry& e) { return !e.fn; });
        holes_ = false;
    }

    std::vector<Entry> entries_;
    Id next_ = 1;
    int depth_ = 0;
    bool holes_ = false;
};

}  // namespace eng
