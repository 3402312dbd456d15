#include "core/EvtDispatcher.h"

#include "engine/Log.h"

#include <algorithm>
#include <exception>

std::map<Events, EvtDispatcher::List>& EvtDispatcher::evts() {
    static std::map<Events, List> map;
    return map;
}

unsigned long long& EvtDispatcher::changes() {
    static unsigned long long count = 0;
    return count;
}

void EvtDispatcher::AddListener(Events evt, EvtListener cb) {
    ++changes();
    evts()[evt].push_back(std::make_shared<const EvtListener>(std::move(cb)));
}

void EvtDispatcher::RemoveListener(Events evt, const EvtListener& cb) {
    auto it = evts().find(evt);
    if (it == evts().end()) return;
    ++changes();
    std::erase_if(it->second, [&](const auto& e) { return *e == cb; });
}

void EvtDispatcher::RemoveListener(Events evt) {
    ++changes();
    evts().erase(evt);
}

void EvtDispatcher::RemoveAllListener() {
    ++changes();
    evts().clear();
}

bool EvtDispatcher::HasEvent(Events evt) { return evts().contains(evt); }

void EvtDispatcher::Deliver(Events evt, EvtArgs args) {
    auto it = evts().find(evt);
    if (it == evts().end()) return;
    const auto count = static_cast<long>(it->second.size());
    // Listeners may remove others, or the whole event, while it is delivered: the list is looked
    // up again at each position, positions that no longer exist are skipped, and once listeners
    // changed, an entry that removals have moved into a later position is not called twice (also
    // when additions kept the list's length).
    const auto changesBefore = changes();
    std::vector<std::shared_ptr<const EvtListener>> called;
    for (long i = count - 1; i >= 0; --i) {
        it = evts().find(evt);
        if (it == evts().end()) return;
        const auto& list = it->second;
        if (i >= static_cast<long>(list.size())) continue;
        std::shared_ptr<const EvtListener> entry = list[static_cast<std::size_t>(i)];
        if (changes() != changesBefore && std::ranges::find(called, entry) != called.end()) continue;
        called.push_back(entry);
        if (!entry || !*entry) {
            eng::Log::Error("evt is NULL!!");
            continue;
        }
        try {
            (*entry)(args);
        } catch (const std::exception& e) {
            eng::Log::Error("Event is Trigger:{}:{}", EventName(evt), e.what());
        } catch (...) {
            eng::Log::Error("Event is Trigger:{}:unknown exception", EventName(evt));
        }
    }
}
