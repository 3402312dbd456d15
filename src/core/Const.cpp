/*
 * Replaces all five ad ids together; the interstitial and banner ids end up empty after a reset as
 * well.
 */
#include "core/Const.h"

#include <utility>

void Const::SetAdIds(std::string appId, std::string appKey, std::string rewardedVideoId) {
    AppId = std::move(appId);
    AppKey = std::move(appKey);
    RewardedVideoID = std::move(rewardedVideoId);
    InterstitialID.clear();
    BannerID.clear();
}

void Const::ResetAdIds() { SetAdIds(kDevAppId, kDevAppKey, kDevVideoId); }
