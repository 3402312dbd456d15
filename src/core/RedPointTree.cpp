/*
 * Keeps badge counts in a tree of path segments, where a change to one node is added to every node
 * on its path. root_ is only a holder: the path "Root|Skin" starts at a child of it named Root. A
 * node counts as present only when a path ends there, and passCnt tells when a branch serves no
 * other path and can go. Changing a count or adding a callback creates a missing node, while reads
 * and removals do not.
 */
#include "core/RedPointTree.h"

#include "core/RedPointNames.h"
#include "engine/Log.h"

#include <algorithm>
#include <vector>

namespace {

// Calls f with each "|"-separated segment of name, in order.
template <class F>
void ForEachSegment(std::string_view name, F&& f) {
    for (;;) {
        const std::size_t bar = name.find('|');
        f(name.substr(0, bar));
        if (bar == std::string_view::npos) return;
        name.remove_prefix(bar + 1);
    }
}

std::unique_ptr<RedPointTree>& Storage() {
    static std::unique_ptr<RedPointTree> tree;
    return tree;
}

}  // namespace

RedPointTree& RedPointTree::Inst() {
    auto& tree = Storage();
    if (!tree) tree.reset(new RedPointTree());
    return *tree;
}

// References obtained from Inst() end here; the next Inst() builds a tree with the built-in nodes,
// zero counts and no callbacks.
void RedPointTree::Reset() { Storage().reset(); }

RedPointTree::RedPointTree() : root_(std::make_shared<RedPointNode>("Root")) {
    for (std::string_view name : RedPointNames::NodeList) InsterNode(name);
}

RedPointNode* RedPointTree::InsterNode(std::string_view name) {
    if (name.empty()) return nullptr;
    if (SearchNode(name, false)) {
        eng::Log::Warning("你已经插入了该节点{}", name);
        return nullptr;
    }
    RedPointNode* node = root_.get();
    node->passCnt += 1;
    ForEachSegment(name, [&](std::string_view segment) {
        auto it = node->children.find(segment);
        if (it == node->children.end()) {
            it = node->children.emplace(std::string(segment), std::make_shared<RedPointNode>(std::string(segment))).first;
        }
        node = it->second.get();
        node->passCnt += 1;
    });
    // After the three built-in paths, the holder and its child Root each have passCnt 3, and Root,
    // Skin and DayTask each have enCnt 1.
    node->enCnt += 1;
    return node;
}

RedPointNode* RedPointTree::SearchNode(std::string_view name, bool isCreat) {
    if (name.empty()) return nullptr;
    RedPointNode* node = root_.get();
    ForEachSegment(name, [&](std::string_view segment) {
        if (node) node = node->FindChild(segment);
    });
    if (node && node->enCnt > 0) return node;
    return isCreat ? InsterNode(name) : nullptr;
}

void RedPointTree::DeleteNode(std::string_view name) {
    if (!SearchNode(name, false)) return;
    RedPointNode* node = root_.get();
    node->passCnt -= 1;
    bool removed = false;
    ForEachSegment(name, [&](std::string_view segment) {
        if (removed) return;
        auto it = node->children.find(segment);
        // The last path through this child: erasing it drops everything below as well, so the
        // remaining segments are skipped.
        if (it->second->passCnt == 1) {
            node->children.erase(it);
            removed = true;
            return;
        }
        node = it->second.get();
        node->passCnt -= 1;
    });
    // Other paths still run through the node, so it stays as a pass-through: deleting Root leaves
    // Skin reachable.
    if (!removed) node->enCnt -= 1;
}

void RedPointTree::ChangeRedPointCnt(std::string_view name, int delta) {
    RedPointNode* end = SearchNode(name, true);
    if (!end) return;
    // Clamped before the walk so that the ancestors lose the same amount: at 2, a delta of -5
    // becomes -2 for the whole path.
    if (delta < 0 && end->redpoinCnt + delta < 0) delta = -end->redpoinCnt;
    // The whole path is held before any callback runs: a callback may change the tree.
    std::vector<std::shared_ptr<RedPointNode>> path;
    const RedPointNode* node = root_.get();
    ForEachSegment(name, [&](std::string_view segment) {
        auto& child = node->children.find(segment)->second;
        path.push_back(child);
        node = child.get();
    });
    // Goes from the top down, so a callback on Root runs before Skin has its new count.
    for (const auto& n : path) {
        n->redpoinCnt += delta;
        n->NotifyCount();
    }
}

void RedPointTree::SetRedPointCnt(std::string_view name, int count) {
    const int current = GetRedPointCnt(name);
    // Also keeps a missing node from being created just to hold 0.
    if (current == count) return;
    ChangeRedPointCnt(name, count - current);
}

void RedPointTree::SetRedPointCnt(std::string_view name, bool state) { SetRedPointCnt(name, state ? 1 : 0); }

int RedPointTree::GetRedPointCnt(std::string_view name) {
    const RedPointNode* node = SearchNode(name, false);
    return node ? node->redpoinCnt : 0;
}

void RedPointTree::AddCallBack(std::string_view name, RedPointNode::CallBack cb) {
    if (RedPointNode* node = SearchNode(name, true)) node->updateCb.push_back(std::move(cb));
}

void RedPointTree::RemoveCallBack(std::string_view name, const RedPointNode::CallBack& cb) {
    RedPointNode* node = SearchNode(name, false);
    if (!node) return;
    auto it = std::ranges::find(node->updateCb, cb);
    if (it != node->updateCb.end()) node->updateCb.erase(it);
}
