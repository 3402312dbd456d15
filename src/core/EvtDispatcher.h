#pragma once
#include "config/ConfigEnums.h"
#include "core/Events.h"

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

// One boxed argument of an event.
using EvtArg = std::variant<int, float, CurrencyType, AttributeType, EquipType>;
using EvtArgs = std::span<const EvtArg>;

// A callable with an identity: two listeners are equal when they name the same handler on the
// same owner, so an owner can unregister with a freshly built listener for its handler.
class EvtListener {
public:
    using Fn = std::function<void(EvtArgs)>;

    EvtListener() = default;
    // A member function of owner; its identity is (owner, method).
    template <class T>
    EvtListener(T* owner, void (T::*method)(EvtArgs))
        : owner_(owner), fn_([owner, method](EvtArgs args) { (owner->*method)(args); }) {
        static_assert(sizeof(method) <= sizeof(key_));
        std::memcpy(key_, &method, sizeof(method));
    }
    // Any callable; its identity is (owner, tag), so one owner can hold several.
    EvtListener(const void* owner, int tag, Fn fn) : owner_(owner), fn_(std::move(fn)) {
        std::memcpy(key_, &tag, sizeof(tag));
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    void operator()(EvtArgs args) const { fn_(args); }
    bool operator==(const EvtListener& o) const {
        return owner_ == o.owner_ && std::memcmp(key_, o.key_, sizeof(key_)) == 0;
    }

private:
    const void* owner_ = nullptr;
    unsigned char key_[2 * sizeof(void*)] = {};
    Fn fn_;
};

// The game-wide bus. Raising an event calls its listeners at once, the one added last first; a
// listener that throws is logged and the others still run.
class EvtDispatcher {
public:
    static void AddListener(Events evt, EvtListener cb);
    // Removes every entry equal to cb; the event stays known even with no listener left.
    static void RemoveListener(Events evt, const EvtListener& cb);
    static void RemoveListener(Events evt);
    static void RemoveAllListener();
    static bool HasEvent(Events evt);

    template <class... A>
    static void Trigger(Events evt, A&&... args) {
        const EvtArg boxed[] = {EvtArg(std::forward<A>(args))..., EvtArg(0)};
        Deliver(evt, EvtArgs(boxed, sizeof...(A)));
    }
    static void Deliver(Events evt, EvtArgs args);

private:
    // Entries are shared so a listener that removes itself stays alive until its call returns.
    using List = std::vector<std::shared_ptr<const EvtListener>>;
    static std::map<Events, List>& evts();
    // Counts every registration and removal, so a delivery can tell whether listeners changed.
    static unsigned long long& changes();
};
