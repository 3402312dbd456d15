#pragma once
#include "config/ConfigEnums.h"

#include <glm/vec3.hpp>

#include <string_view>

class ICurrencyFlight;
class IGameBonus;
class ISoundEffects;
class ITutorialQuery;

// The parts outside the model layer that payouts and a few decisions reach: the running game, the
// main screen's currency flight, the sound effects and the tutorial. Each is set by its owner
// when it starts and cleared (Clear) when it ends, like an Inst pointer; an empty slot has a safe
// default, so the models work before those parts exist and in tests.
class ModelHooks {
public:
    inline static IGameBonus* GameBonus = nullptr;
    inline static ICurrencyFlight* CurrencyFlight = nullptr;
    inline static ISoundEffects* Sound = nullptr;
    inline static ITutorialQuery* Tutorial = nullptr;

    // Empties slot if it still holds owner (a later owner may have replaced it).
    template <class I, class T>
    static void Clear(I*& slot, const T* owner) {
        if (slot == owner) slot = nullptr;
    }
    static void Reset();

    // Hands the amount to the currency flight, or credits it at once through the current world
    // when no flight is set. Nothing to credit (amount not above 0) does nothing.
    static void CreditCurrency(CurrencyType type, float amount, int iconCount, const glm::vec3& from);
    // Plays the effect when sound is set.
    static void PlaySound(std::string_view key);
    // False while nothing answers.
    static bool IsShowingTutorial();
};
