/*
 * Wraps an online account with a player's state in one session and runs two countdowns: the turn
 * time-out and the time reserve. Each is stored as an amount plus a start second, and the
 * remainder is worked out on reading, so nothing needs ticking. A negative start means the
 * countdown stands still.
 */
#include "QORLobbyOnlineAccount.h"

#include "BraskBaseGame.h"
#include "QORUsersData.h"
#include "s3eTimer.h"

#include <algorithm>

namespace QOR {

const char* const LobbyOnlineAccount::CLASS_NAME = "LobbyOnlineAccount";

LobbyOnlineAccount::LobbyOnlineAccount(Brask::Ptr<Brask::OnlineAccount> account) : account(std::move(account)) {}

LobbyOnlineAccount::LobbyOnlineAccount(const Brask::ConfigMapping* entry) { UpdateWith(entry); }

// The timer gives milliseconds; all countdowns here use whole seconds.
int64_t LobbyOnlineAccount::Now() { return s3eTimerGetUTC() / 1000; }

int64_t LobbyOnlineAccount::ClampSeconds(int64_t seconds) { return std::clamp<int64_t>(seconds, 0, MAX_SECONDS); }

void LobbyOnlineAccount::UpdateWith(const Brask::ConfigMapping* entry) {
    if (!entry)
        return;
    Brask::BaseGame* game = Brask::GetGame();
    Brask::Ptr<Brask::DataProvider> provider = game ? game->GetDataProvider(UsersData::CLASS_NAME) : nullptr;
    // The provider's result replaces the account even when null, and then the rest of the entry is
    // ignored. Without a provider the present account is kept.
    if (provider && provider->Is(UsersData::CLASS_NAME))
        account = static_cast<UsersData*>(provider.get())->GetOnlineUser(entry);
    if (!account)
        return;
    account->UpdateWith(entry);
    // In this order: the timers use the entry's own "on_turn", and the
    // reserve the time-out just read.
    onTurn = entry->GetValueAsBool("on_turn", onTurn);
    if (entry->HasKey("timeout_in_seconds"))
        SetTimeoutIn(entry->GetValueAsLLInt("timeout_in_seconds", 0));
    if (entry->HasKey("time_reserve"))
        SetTimeReserve(entry->GetValueAsLLInt("time_reserve", 0));
    isAI = entry->GetValueAsBool("is_ai", isAI);
    leftGame = entry->GetValueAsBool("left_game", leftGame);
    replacementFor = entry->GetValueAsInt("replacementFor", replacementFor);
    // Only ever set here: a later entry without the key does not clear it.
    if (entry->HasKey("slot"))
        hasSlot = true;
    joinedAt = entry->GetValueAsLLInt("joined_at", joinedAt);
}

void LobbyOnlineAccount::SetTimeoutIn(int64_t seconds) {
    timeout = ClampSeconds(seconds);
    timeoutStart = Now();
}

// The reserve starts once the time-out has run down. On turn at second 1000 with a time-out of 60
// and a reserve of 300, it starts at 1060, so 260 remain at 1100. Off turn it does not run.
void LobbyOnlineAccount::SetTimeReserve(int64_t seconds) {
    const int64_t now = Now();
    reserveStart = onTurn ? now : -1;
    if (timeout > 0 && onTurn)
        reserveStart = now + timeout;
    timeReserve = ClampSeconds(seconds);
}

int64_t LobbyOnlineAccount::GetTimeoutIn() const {
    if (timeoutStart < 0)
        return timeout;
    return std::max<int64_t>(0, timeout + timeoutStart - Now());
}

int64_t LobbyOnlineAccount::GetTimeReserve() const {
    if (reserveStart < 0)
        return timeReserve;
    const int64_t elapsed = Now() - reserveStart;
    // Not running yet: the turn time-out is still running.
    if (elapsed < 0)
        return timeReserve;
    return std::max<int64_t>(0, timeReserve - elapsed);
}

// Each remainder must be read before its start is cleared, or the elapsed time would be lost.
void LobbyOnlineAccount::FrezeTimer() {
    timeout = GetTimeoutIn();
    timeoutStart = -1;
    timeReserve = GetTimeReserve();
    reserveStart = -1;
}

} // namespace QOR
