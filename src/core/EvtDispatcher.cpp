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
    // The listeners registered when the raise began, newest first. Listeners may change the bus
    // while it delivers: once anything changed, an entry no longer registered for the event is
    // skipped, so nothing removed is called and nothing runs twice; entries added meanwhile wait
    // for the next raise.
    const List snapshot = it->second;
    const auto changesBefore = changes();
    for (auto entry = snapshot.rbegin(); entry != snapshot.rend(); ++entry) {
        if (changes() != changesBefore) {
            it = evts().find(evt);
            if (it == evts().end()) return;
            if (std::ranges::find(it->second, *entry) == it->second.end()) continue;
        }
        if (!*entry || !**entry) {
            eng::Log::Error("evt is NULL!!");
            continue;
        }
        try {
            (**entry)(args);
        } catch (const std::exception& e) {
            eng::Log::Error("Event is Trigger:{}:{}", EventName(evt), e.what());
        } catch (...) {
            eng::Log::Error("Event is Trigger:{}:unknown exception", EventName(evt));
        }
    }
}
