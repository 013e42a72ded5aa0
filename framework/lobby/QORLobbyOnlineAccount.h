#pragma once
// A user as a member of one lobby session: the user's shared account and
// what the session knows of the user (turn, turn time-out and time reserve
// with the moments they started to run, computer player, left the game,
// whom the user replaces, seat, join time). Times are whole seconds of the
// platform's UTC clock.
#include "BraskConfig.h"
#include "BraskOnlineAccount.h"

#include <cstdint>

namespace QOR {

class LobbyOnlineAccount : public Brask::RefCount {
public:
    static const char* const CLASS_NAME; // "LobbyOnlineAccount"
    // The longest time the server may give (ten years); longer or negative
    // times are clamped, so sums of times and clock cannot overflow.
    static constexpr int64_t MAX_SECONDS = 315360000;

    explicit LobbyOnlineAccount(Brask::Ptr<Brask::OnlineAccount> account);
    // A user read from a user entry; without the users' data provider the
    // record has no account.
    explicit LobbyOnlineAccount(const Brask::ConfigMapping* entry);
    ~LobbyOnlineAccount() override = default;

    virtual bool Is(const char* className) const { return className == CLASS_NAME; }
    virtual const char* GetQORClassName() const { return CLASS_NAME; }

    // Takes the account from the users' data provider ("UsersData") and
    // reads the entry's lobby keys; nothing without an account or entry.
    void UpdateWith(const Brask::ConfigMapping* entry);

    // The account's user id, -1 without an account.
    int32_t GetUserId() const { return account ? account->userId : -1; }

    void SetTimeoutIn(int64_t seconds);
    // The reserve starts to run once the turn time-out is used up, and only
    // while the user is on turn.
    void SetTimeReserve(int64_t seconds);
    // Remaining times, never below 0.
    int64_t GetTimeoutIn() const;
    int64_t GetTimeReserve() const;
    // Stops both timers, keeping the remaining times.
    void FrezeTimer();

    static int64_t Now();
    static int64_t ClampSeconds(int64_t seconds);

    Brask::Ptr<Brask::OnlineAccount> account;
    int64_t timeout = 0;
    int64_t timeoutStart = -1;
    int64_t timeReserve = 0;
    int64_t reserveStart = -1;
    bool isAI = false;
    bool leftGame = false;
    int32_t replacementFor = -1;
    bool onTurn = false;
    int64_t joinedAt = 0;
    bool hasSlot = false;
};

} // namespace QOR
