/*
 * Steps the frame loop through one whole game and prints how it went. Run follows the live game
 * until it ends or the time cap passes, then keeps stepping while it waits for the coin balance to
 * change, since the payout needs frames to arrive.
 */
#include "app/FallbackGame.h"

#include "app/FrameLoop.h"
#include "engine/Engine.h"
#include "game/BaseGameControl.h"
#include "game/BasePlayer.h"
#include "model/DataContral.h"
#include "model/WorldModel.h"

#include <algorithm>
#include <cstdio>

namespace {
float Coins() { return DataContral::CurrentWorld()->GetCurrency(CurrencyType::Coin); }
}  // namespace

int FallbackGame::Run() {
    const int level = DataContral::CurrentWorld()->CurrentLevel() + 1;
    const float coinsBefore = Coins();
    std::printf("level %d: the bot plays\n", level);
    std::fflush(stdout);
    int size = 0;
    const double start = engine_.time().time;
    const BaseGameControl* game = nullptr;
    while (loop_.Step()) {
        game = BaseGameControl::Inst;
        if (!game || !game->Player) continue;
        // The boss stage spits the slime small again: what counts is what it reached before.
        if (!game->BossStage()) size = std::max(size, game->Player->SizeLV);
        if (game->IsEndGame || engine_.time().time - start > kGameCapSeconds) break;
    }
    if (!game || !game->IsEndGame) {
        std::printf("the game did not come to its end (%s)\n", loop_.StopReason());
        return 1;
    }
    std::printf("size level reached: %d\n", size);
    // Read before more frames are stepped, because the next scene may replace the game.
    std::printf("boss fight: %s\n", game->Result() ? "won" : "lost");
    // The results screen pays through the main screen's coin flight; the next game's scene follows.
    const double ended = engine_.time().unscaledTime;
    // The first change in coins ends the wait: from 120 to 170 the reward is 50. Unscaled time
    // lets the cap run out even if game time stands still, and Step comes last so that no frame is
    // played once the coins are in.
    while (Coins() == coinsBefore && engine_.time().unscaledTime - ended < kRewardCapSeconds && loop_.Step()) {
    }
    const float reward = Coins() - coinsBefore;
    if (reward > 0) {
        std::printf("reward credited: %.0f coins (now %.0f)\n", reward, Coins());
    } else {
        std::printf("reward credited: none within %.0f s\n", kRewardCapSeconds);
    }
    return 0;
}
