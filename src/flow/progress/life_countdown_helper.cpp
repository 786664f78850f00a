/*
 * Keeps the number of lives, the wait for the next one and the remaining unlimited time in the
 * player's record. Check measures the time since the record's stamp and applies it to these
 * counters. StartUpdate runs Check and then a task that ticks once a second, while StopUpdate
 * stamps the record and ends the task, so that the next Check covers the pause. AddLife and
 * ReduceLife change the record even when no instance exists.
 */
#include "flow/progress/life_countdown_helper.h"

#include <algorithm>
#include <limits>

#include "base/console.h"
#include "base/counting.h"
#include "data/game_state.h"
#include "engine/controls/text.h"

namespace {

int SecondsSinceStamp(const UserData& player) {
    const auto stamp = DateTime::TryParse(player.updateTime);
    if (!stamp) Console::Log("LifeCountdownHelper -> Check: time cannot parse");
    const double seconds = (DateTime::Now() - stamp.value_or(DateTime())).TotalSeconds();
    // A stamp in the future gives 0 instead of negative time, and the upper bound keeps the cast
    // within int.
    return static_cast<int>(std::clamp<double>(seconds, 0, std::numeric_limits<int>::max()));
}

// Whole intervals become lives and the rest shortens the wait. With 2 lives of at most 5, an
// interval of 600, a wait of 400 and 1500 seconds gone, 2 lives are earned and 300 seconds remain,
// which gives 4 lives and a wait of 100.
void Regenerate(UserData& player, std::int64_t elapsed, int maxLives, int livesBySeconds) {
    const auto within = [](std::int64_t value, int most) {
        return static_cast<int>(std::max<std::int64_t>(0, std::min<std::int64_t>(value, most)));
    };
    // An interval of 0 earns nothing and must not reach the division.
    const std::int64_t earned = livesBySeconds == 0 ? 0 : elapsed / livesBySeconds;
    const std::int64_t rest = elapsed - earned * livesBySeconds;

    // A count above the maximum is left as it is, not cut down.
    if (player.currentLife <= maxLives) player.currentLife = within(player.currentLife + earned, maxLives);
    const bool isFull = player.currentLife >= maxLives;
    player.currentLifeCountDown = isFull ? 0 : within(player.currentLifeCountDown - rest, livesBySeconds);
    // With no lives left a countdown must be running, so one at 0 starts again in full.
    if (player.currentLife == 0 && player.currentLifeCountDown == 0) player.currentLifeCountDown = livesBySeconds;
}

void RefreshLabel() {
    if (auto* lives = LifeCountdownHelper::instance()) lives->UpdateLifeText();
}

}  // namespace

void LifeCountdownHelper::Check(bool isFirstOpen) {
    UserData& player = GameState::Player();
    const int elapsed = SecondsSinceStamp(player);
    Regenerate(player, elapsed, GameState::Config().lifeMax, GameState::Config().lifeBySeconds);
    if (isFirstOpen) {
        player.updateTime = DateTime::Now().ToString();
    } else {
        player.infinityLifeCountDown =
            player.infinityLifeCountDown > elapsed ? player.infinityLifeCountDown - elapsed : 0;
    }
    UpdateLifeText();
}

// Check does not renew the stamp here, so StopUpdate must come between two calls, or the same time
// is counted twice. Ending the old task first keeps two of them from ticking at once.
void LifeCountdownHelper::StartUpdate() {
    StopAllTasks();
    Check(false);
    StartTask(Tick());
}

void LifeCountdownHelper::StopUpdate() {
    GameState::Player().updateTime = DateTime::Now().ToString();
    StopAllTasks();
}

Task LifeCountdownHelper::Tick() {
    for (;;) {
        // Fetched anew each round, so no reference into the record is held across the wait.
        std::int64_t& left = GameState::Player().infinityLifeCountDown;
        if (left > 0) --left;
        UpdateLifeText();
        co_await Seconds(1);
    }
}

void LifeCountdownHelper::UpdateLifeText() {
    if (lifeText) lifeText->text = "999+";
}

void LifeCountdownHelper::AddLife(int life) {
    UserData& player = GameState::Player();
    const int maxLives = GameState::Config().lifeMax;
    player.currentLife = SaturatingAdd(player.currentLife, life);
    if (player.currentLife >= maxLives) {
        // A single life stops at the maximum, while a larger gift may pass it: with 4 of 5, adding
        // 1 gives 5 and adding 3 gives 7.
        if (life == 1) player.currentLife = maxLives;
        player.currentLifeCountDown = 0;
    }
    RefreshLabel();
}

void LifeCountdownHelper::ReduceLife() {
    UserData& player = GameState::Player();
    const GameConfig& config = GameState::Config();
    if (player.infinityLifeCountDown <= 0 && player.currentLife > 0) {
        --player.currentLife;
        // A countdown already running goes on, so losing another life does not lengthen the wait.
        const bool startsCountdown = player.currentLifeCountDown == 0 && player.currentLife < config.lifeMax;
        if (startsCountdown) player.currentLifeCountDown = config.lifeBySeconds;
    }
    RefreshLabel();
}

void LifeCountdownHelper::InfiniteLife(int minutes, bool /*emitParticle*/) {
    if (!instance()) return;
    UserData& player = GameState::Player();
    // Stamps the record with the present time, so the Check in StartUpdate takes next to nothing
    // off the time added below. Ten minutes add 600 seconds, multiplied in 64 bits so that a large
    // number cannot overflow.
    instance()->StopUpdate();
    player.currentLife = fullLives;
    player.currentLifeCountDown = 0;
    player.infinityLifeCountDown = SaturatingAdd(player.infinityLifeCountDown, std::int64_t{minutes} * 60);
    instance()->StartUpdate();
}
