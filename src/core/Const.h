#pragma once
#include <array>
#include <string>

// Game-wide constants. The ad identifiers are deployment settings: they start as development
// values in their formats and the app replaces them with the ad settings it reads at start-up.
struct Const {
    static inline const std::string MainScene{"Play"};
    static inline const std::string TutorialScene{"TutorialPlay"};
    static inline const std::string RunScene{"RunPlay"};

    static constexpr int FreeDiamondNum = 150;
    static constexpr int TimeBuffValue = 10;  // seconds the time buff adds to a game
    static constexpr int MaxLevelNum = 9;     // level slots per world; the last index is 8
    static constexpr std::array<int, 3> CardRefreshWeights{500, 300, 150};
    static constexpr std::array<int, 3> CardGetWeights{200, 100, 50};
    static constexpr std::array<int, 3> CardNumWeights{500, 300, 50};
    static constexpr std::array<int, 3> RefreshCardConsume{100, 150, 200};
    static constexpr int UnitLayer = 128;  // the mask of layer 7, the edible units

    static constexpr const char* kDevAppId = "devapp00000001";
    static constexpr const char* kDevAppKey = "0123456789abcdef0123456789abcdef0";
    static constexpr const char* kDevVideoId = "devvideo000001";
    static inline std::string AppId{kDevAppId};
    static inline std::string AppKey{kDevAppKey};
    static inline std::string RewardedVideoID{kDevVideoId};
    static inline std::string InterstitialID;
    static inline std::string BannerID;

    // Takes the ad ids from the settings the app read; interstitials and banners stay unset.
    static void SetAdIds(std::string appId, std::string appKey, std::string rewardedVideoId);
    // Back to the development values, for test fixtures.
    static void ResetAdIds();
};
