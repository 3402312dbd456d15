#pragma once
#include "engine/Log.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

// A callable with an identity, like EvtListener: two callbacks are equal when they carry the same
// (owner, tag), so an owner removes its callback with a freshly built one and never needs to
// keep the original. Badge nodes and badge widgets hold their callbacks this way.
template <class Arg>
class TaggedCallback {
public:
    using Fn = std::function<void(Arg)>;

    TaggedCallback() = default;
    TaggedCallback(const void* owner, int tag, Fn fn) : owner_(owner), tag_(tag), fn_(std::move(fn)) {}

    explicit operator bool() const { return static_cast<bool>(fn_); }
    void operator()(Arg arg) const { fn_(arg); }
    bool operator==(const TaggedCallback& o) const { return owner_ == o.owner_ && tag_ == o.tag_; }

    // Calls every callback of list with arg. The callbacks may change the list: they run over a
    // copy, one removed by an earlier call is skipped, and one that throws is logged (naming the
    // list by what) and the rest still run.
    static void CallAll(const std::vector<TaggedCallback>& list, Arg arg, std::string_view what) {
        if (list.empty()) return;
        const std::vector<TaggedCallback> snapshot = list;
        for (const TaggedCallback& cb : snapshot) {
            if (std::ranges::find(list, cb) == list.end()) continue;
            try {
                cb(arg);
            } catch (const std::exception& e) {
                eng::Log::Error("callback of {} failed: {}", what, e.what());
            }
        }
    }

private:
    const void* owner_ = nullptr;
    int tag_ = 0;
    Fn fn_;
};
