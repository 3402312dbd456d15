#pragma once
#include "core/TaggedCallback.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One segment of a badge path. Children are shared so that a count walk keeps the nodes it is
// visiting alive even if a callback deletes part of the path.
class RedPointNode {
public:
    using CallBack = TaggedCallback<int>;

    explicit RedPointNode(std::string segment) : name(std::move(segment)) {}

    RedPointNode* FindChild(std::string_view segment) const {
        auto it = children.find(segment);
        return it == children.end() ? nullptr : it->second.get();
    }
    void NotifyCount() const { CallBack::CallAll(updateCb, redpoinCnt, name); }

    std::string name;
    int passCnt = 0;     // inserted paths that pass through this node
    int enCnt = 0;       // inserted paths that end here; 0 makes it a pass-through
    int redpoinCnt = 0;  // the badge count of this node and everything below it
    std::map<std::string, std::shared_ptr<RedPointNode>, std::less<>> children;
    std::vector<CallBack> updateCb;
};
