/*
 * Turns the path of a value into dotted text when a warning is logged.
 */
#include "model/SaveJson.h"

#include "engine/Log.h"

#include <vector>

std::string SaveJson::Path::Text() const {
    std::vector<const Path*> chain;
    // Nodes link from leaf to root, so they are collected here and read backwards.
    for (const Path* p = this; p; p = p->parent) chain.push_back(p);
    std::string text;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!text.empty()) text += '.';
        text += (*it)->name.empty() ? std::to_string((*it)->index) : std::string((*it)->name);
    }
    return text;
}

void SaveJson::Warn(const Path& at, std::string_view problem) { eng::Log::Warning("save: {} {}", at.Text(), problem); }
