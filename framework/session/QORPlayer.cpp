/*
 * Adds colour, markup and timer handling to the engine's player. Both markup forms of the name go
 * through escapedName, so only the tags added here act as markup.
 */
#include "QORPlayer.h"

#include "QORCountDownTimer.h"

namespace QOR {

Player::Player(Brask::GameSession* session) : Brask::Player(session) {}

Player::~Player() = default;

uint32_t Player::GetPlayerColorAsIwColour() const { return Brask::Utils::GetColorAsIwColour(playerColor); }

Brask::String Player::GetPlayerColorAsString() const { return Brask::Utils::GetColorAsString(playerColor); }

Brask::String Player::GetPlayerColorAsHexadecimal() const {
    // Red is the lowest byte and is written first: 0x000080ff gives "ff8000". Two padded digits
    // per channel keep the length at six.
    uint32_t colour = GetPlayerColorAsIwColour();
    return Brask::String::Format("%02x%02x%02x", colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff);
}

Brask::String Player::GetHTMLClassForColor() const {
    static const char* const kClasses[] = {"red_player",    "blue_player",  "green_player", "yellow_player",
                                           "orange_player", "violet_player", "black_player", "white_player",
                                           "grey_player",   "pink_player",  "cyan_player"};
    int colour = (int)playerColor;
    // Colours count from 1 and the table from 0, so colour 1 reads entry 0 and colour 11 the last
    // one. The upper bound must change together with the table.
    if (colour < 1 || colour > 11)
        return Brask::String();
    return kClasses[colour - 1];
}

Brask::String Player::escapedName() const {
    // A name comes from the user or the server: it must not open markup.
    Brask::String text = Brask::Player::GetMsgName();
    text.escapeHTML();
    return text;
}

Brask::String Player::GetHTMLColoredName() const {
    Brask::String text("<span class=\"");
    text.Append(GetHTMLClassForColor());
    text.Append("\">");
    text.Append(escapedName());
    text.Append("</span>");
    return text;
}

Brask::String Player::GetColoredName() const {
    Brask::String text("<div c=\"");
    text.Append(GetPlayerColorAsHexadecimal());
    text.Append("\">");
    text.Append(escapedName());
    text.Append("</div>");
    return text;
}

void Player::CreateOnlineTimer() {
    // Repeated calls keep the existing timer, so a countdown in progress is not replaced.
    if (!onlineTimer)
        onlineTimer = new CountDownTimer(true);
}

} // namespace QOR
