#pragma once
#include <string>

// What a character does at the moments its animations mark.
class IAttack {
public:
    virtual ~IAttack() = default;
    virtual void StartAttack(const std::string& key) = 0;
    virtual void OnAttack(const std::string& key) = 0;
    virtual void EndAttack(const std::string& key) = 0;
    virtual void CustomEvent(const std::string& key) = 0;
};
