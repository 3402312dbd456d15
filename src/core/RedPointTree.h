#pragma once
#include "core/RedPointNode.h"

#include <memory>
#include <string_view>

// The badge tree. A path such as "Root|DayTask|2" names a node; a count change on a node is added
// to every node from "Root" down to it and announced to each node's callbacks, so a badge bound
// to "Root|DayTask" lights while any task below it has a count.
class RedPointTree {
public:
    // The one tree, made with the names of RedPointNames on first use.
    static RedPointTree& Inst();
    // Drops the tree; the next Inst() makes a fresh one.
    static void Reset();

    // Inserts the path and returns its end node; null for an empty name or a path already
    // inserted (that is logged).
    RedPointNode* InsterNode(std::string_view name);
    // The end node of an inserted path; otherwise inserts it when isCreat, else null.
    RedPointNode* SearchNode(std::string_view name, bool isCreat = false);
    // Removes one insertion of the path; a node no other path passes through goes with its subtree.
    void DeleteNode(std::string_view name);
    // Adds delta from "Root" down to the named node (inserting the path if needed); a negative
    // delta is limited so that the named node does not go below 0.
    void ChangeRedPointCnt(std::string_view name, int delta);
    void SetRedPointCnt(std::string_view name, int count);
    void SetRedPointCnt(std::string_view name, bool state);
    // 0 when the path is not inserted; never inserts.
    int GetRedPointCnt(std::string_view name);
    void AddCallBack(std::string_view name, RedPointNode::CallBack cb);
    // Removes the first callback equal to cb (same owner and tag).
    void RemoveCallBack(std::string_view name, const RedPointNode::CallBack& cb);

    // The anonymous top node; its count never changes.
    const RedPointNode& root() const { return *root_; }

private:
    RedPointTree();

    std::shared_ptr<RedPointNode> root_;
};
