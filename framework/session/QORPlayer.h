#pragma once
// A seat of a game session: the engine's session player plus seat order,
// colour with its message and rich-text forms, avatar, the online turn
// timer and the final place and result of an ended game.
#include "BraskPlayer.h"
#include "BraskUtils.h"

#include <cstdint>

namespace QOR {

class CountDownTimer;

class Player : public Brask::Player {
public:
    explicit Player(Brask::GameSession* session = nullptr);
    ~Player() override;

    void Update(float) override {}
    // Red in the lowest byte, then green, then blue.
    virtual uint32_t GetPlayerColorAsIwColour() const;
    virtual void SetPlayerColor(Brask::Color color) { playerColor = color; }

    Brask::Color GetPlayerColor() const { return playerColor; }
    Brask::String GetPlayerColorAsString() const;
    Brask::String GetPlayerColorAsHexadecimal() const;
    // "red_player" to "cyan_player" for colours 1 to 11, otherwise empty.
    Brask::String GetHTMLClassForColor() const;
    // The name in a span of the colour's class; the name is escaped.
    Brask::String GetHTMLColoredName() const;
    // The name in a short colour run of rich text; the name is escaped.
    Brask::String GetColoredName() const;

    void SetOrder(int value) { order = value; }
    int GetOrder() const { return order; }
    void CreateOnlineTimer();
    CountDownTimer* GetOnlineTimer() const { return onlineTimer.get(); }
    void SetFinalOrder(int place, int ties) { finalOrder = place; finalOrderTies = ties; }
    int GetFinalOrder() const { return finalOrder; }
    int GetFinalOrderTies() const { return finalOrderTies; }
    void SetFinalResult(const Brask::String& text) { finalResult = text; }
    Brask::String GetFinalResult() const { return finalResult; }
    void SetAvatar(const Brask::String& path) { avatar = path; }
    const Brask::String& GetAvatar() const { return avatar; }

protected:
    // The engine player's name, escaped for markup.
    Brask::String escapedName() const;

    Brask::Color playerColor = Brask::COLOR_NONE;
    Brask::Ptr<CountDownTimer> onlineTimer;
    int32_t order = -1;
    int32_t finalOrder = 0;
    int32_t finalOrderTies = 0;
    Brask::String finalResult;
    Brask::String avatar;
};

} // namespace QOR
