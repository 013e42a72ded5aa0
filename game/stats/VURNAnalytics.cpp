/*
 * Turns menu, lobby and game events into a short code with text parameters and passes them to the
 * analytics interface through one function, Tag. Most event methods are generated here from the
 * two lists in the header; those that need lookups, loops or optional parameters are written out
 * by hand. The static helpers turn numbers into the short texts the events carry, with a fixed
 * answer for values out of range. A parameter whose source is missing is in most cases left out of
 * the map, though some get a default.
 */
#include "VURNAnalytics.h"

#include "QORMultiplayerSession.h"
#include "VURNConfigPlayer.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNProfile.h"
#include "VURNSessionConfig.h"

namespace VURN {

// The single way out to the interface. Its null check covers the methods that do not test the
// pointer themselves, such as the plain events and MOptions.
void Analytics::Tag(const char* code, const Params& params) {
    if (analytics)
        analytics->TagEvent(code, params);
}

// The empty map is still passed, since the interface takes parameters with every event.
#define VURN_ANALYTICS_DEFINE_PLAIN(method, code) \
    void Analytics::method() { Tag(code, Params()); }
// `arguments` brings its own parentheses, and `fill` is a run of complete statements ending in a
// semicolon, or nothing at all; that is why Tag can follow it directly. The early return saves
// building the map when nobody receives it.
#define VURN_ANALYTICS_DEFINE_WITH(method, code, arguments, fill) \
    void Analytics::method arguments {                            \
        if (!analytics)                                           \
            return;                                               \
        Params p;                                                 \
        fill Tag(code, p);                                        \
    }
VURN_ANALYTICS_PLAIN_EVENTS(VURN_ANALYTICS_DEFINE_PLAIN)
VURN_ANALYTICS_PARAM_EVENTS(VURN_ANALYTICS_DEFINE_WITH)
#undef VURN_ANALYTICS_DEFINE_PLAIN
#undef VURN_ANALYTICS_DEFINE_WITH

// ---- text forms -----------------------------------------------------------------

Brask::String Analytics::Int(long long value) { return Brask::String::Format("%lld", value); }

// Any value other than the two named constants gives "X", so the parameter is never empty.
Brask::String Analytics::Sex(int gender) {
    switch (gender) {
    case Brask::GENDER_MALE:
        return "M";
    case Brask::GENDER_FEMALE:
        return "F";
    default:
        return "X";
    }
}

Brask::String Analytics::Colour(int colour) {
    switch (colour) {
    case Brask::COLOR_RED:
        return "R";
    case Brask::COLOR_BLUE:
        return "B";
    case Brask::COLOR_GREEN:
        return "G";
    case Brask::COLOR_YELLOW:
        return "Y";
    default:
        return "X";
    }
}

// Set 0 gives "B" and set 3 gives "M"; -1 or 4 gives "strange".
Brask::String Analytics::GetCardSet(int cardSet) {
    static const char* const letters[] = {"B", "R", "E", "M"};
    return cardSet >= 0 && cardSet < 4 ? letters[cardSet] : "strange";
}

// Type 5 has the text "unknown" of its own, while a number outside 0 to 5 gives an empty string.
Brask::String Analytics::GetGameTypeStr(int gameType) {
    static const char* const codes[] = {"PP", "CG", "OL", "TU", "CH", "unknown"};
    return gameType >= 0 && gameType < 6 ? codes[gameType] : "";
}

// The order is that of the level numbers, not of difficulty: level 3 is "Beginner".
Brask::String Analytics::GetAI(int level) {
    static const char* const names[] = {"Easy", "Medium", "Hard", "Beginner"};
    return level >= 0 && level < 4 ? names[level] : "Unknown";
}

// The letters are grouped by level, so the seat order is lost: seats hard, easy, easy give "EEH".
// A seat with none of the three flags adds no letter, and null entries are skipped.
Brask::String Analytics::OpponentLetters(const std::vector<Brask::Ptr<ConfigPlayer>>& players) {
    int easy = 0, medium = 0, hard = 0;
    for (const Brask::Ptr<ConfigPlayer>& player : players) {
        if (!player)
            continue;
        easy += player->isAI0;
        medium += player->isAI1;
        hard += player->isAI2;
    }
    const std::string letters = std::string(easy, 'E') + std::string(medium, 'M') + std::string(hard, 'H');
    return Brask::String(letters.c_str());
}

// The session must not be null; LobbyOpenSessionSelect tests it before calling.
int Analytics::SessionIdOf(const QOR::MultiplayerSession* session) { return session->GetSessionId(); }

// ---- events built by hand ----------------------------------------------------------

void Analytics::MOptions(int page) {
    static const char* const codes[] = {"MLO", "MMO", "MRO"};
    if (page >= 0 && page < 3)
        Tag(codes[page], Params());
}

// SyncW ends with the same "SYNCED" event, so a count of that code covers both methods.
void Analytics::SyncWFirst() {
    Tag("SYF", Params());
    Tag("SYNCED", Params());
}

void Analytics::SyncW() {
    Tag("SYR", Params());
    Tag("SYNCED", Params());
}

void Analytics::OptionsExit(const Brask::String& language, int musicLevel, int soundLevel, const Profile* profile,
                            bool fullScreen, float interfaceScale) {
    if (!analytics)
        return;
    Params p;
    p["Language"] = language;
    p["M_level"] = Int(musicLevel);
    p["S_level"] = Int(soundLevel);
    // Without a profile these five keys are absent from the event rather than empty.
    if (profile) {
        p["RS"] = Profile::GetTurnReplaySpeedAsString(profile->turnReplaySpeedAI);
        p["RA"] = Profile::GetTurnReplaySpeedAsString(profile->turnReplaySpeedAsync);
        p["RL"] = Profile::GetTurnReplaySpeedAsString(profile->turnReplaySpeedLive);
        p["RH"] = Profile::GetTurnReplaySpeedAsString(profile->turnReplaySpeedHotseat);
        p["SN"] = Profile::GetTTurnNotifAsString(profile->turnNotif);
    }
    // "%f" writes six decimals, so a scale of 1.25 is sent as "1.250000".
    p["UI"] = Brask::String::Format("%f", interfaceScale);
    p["FS"] = TrueFalse(fullScreen);
    Tag("OPX", p);
}

void Analytics::CustomGameStartedFromCGScene(const GameSession* session,
                                             const std::vector<Brask::Ptr<ConfigPlayer>>& players) {
    if (!analytics)
        return;
    Params p;
    // Fixed for this event, whereas the pass-and-play event derives it from the session's
    // configuration.
    p["RU"] = "D";
    p["PL"] = Int(session ? session->GetPlayingPlayersCount() : 0);
    p["AID"] = OpponentLetters(players);
    // Without a session or its configuration the event still goes out, with "PL" as "0" if the
    // session is null and with no "SE".
    if (const SessionConfig* config = session ? session->GetSessionConfig() : nullptr)
        p["SE"] = GetCardSet(config->cardSet);
    Tag("CGXS", p);
}

void Analytics::PaPStartedFromCGScene(const GameSession* session, const std::vector<Brask::Ptr<ConfigPlayer>>& players) {
    if (!analytics)
        return;
    static const char* const kinds[] = {"BA", "CA", "TA"};
    Params p;
    const SessionConfig* config = session ? session->GetSessionConfig() : nullptr;
    // A missing configuration gives "T", the same as one with the flag off.
    p["RU"] = config && config->areEventsResolvedBeforePlayerTurn ? "D" : "T";
    p["PL"] = Int(session ? session->GetPlayingPlayersCount() : 0);
    p["AID"] = OpponentLetters(players);
    // Types 0, 1 and 2 give "BA", "CA" and "TA"; from 3 on the key is left out.
    if (config && config->hotseatType < 3)
        p["TP"] = kinds[config->hotseatType];
    if (config)
        p["SE"] = GetCardSet(config->cardSet);
    Tag("PPXS", p);
}

void Analytics::EndOfGame(const GameSession* session, const std::vector<Brask::Ptr<Player>>& players,
                          int challengeResult) {
    if (!analytics || !session)
        return;
    Params p;
    p["GT"] = GetGameTypeStr(session->GetGameType());
    p["ID"] = Int(session->GetSessionId());
    // Resigned players are added back to the playing ones: three still playing and one resigned
    // give "4".
    p["PL"] = Int(session->GetPlayingPlayersCount() + (long long)session->GetResignedPlayers().size());
    const Player* local = session->GetThisVURNPlayer();
    int position = 0;
    for (const Brask::Ptr<Player>& player : players) {
        if (!player)
            continue;
        // The number advances only for entries that are not null, so the keys have no gaps: a list
        // of A, null, B gives "TO1" for A and "TO2" for B.
        const Brask::String place = Int(++position);
        const int culture = player->GetPlayerImage() ? player->GetPlayerImage()->culturePoints : 0;
        p["TO" + place] = Int(player->GetID());
        // A resigned player's "SCA" key holds a word instead of points; "SC" below stays a number
        // even if the local player resigned.
        p["SCA" + place] = player->resigned ? Brask::String("Resigned") : Int(culture);
        // A negative AI level marks a human player.
        p["PL" + place] = player->GetAILevel() >= 0 ? GetAI(player->GetAILevel()) : Brask::String("User");
        // "PO" and "SC" repeat the local player's place and points. They are missing when that
        // player is not in the list.
        if (player.get() == local) {
            p["PO"] = place;
            p["SC"] = Int(culture);
        }
    }
    const SessionConfig* config = session->GetSessionConfig();
    // Only a game with a scenario carries these keys. A result of 0 or more counts as success: 0
    // gives "CS" "Y" and "DO" "0", while -1 gives "CS" "N" and no "DO".
    if (config && config->scenario.getLength() > 0) {
        p["CS"] = YesNo(challengeResult >= 0);
        if (challengeResult >= 0)
            p["DO"] = Int(challengeResult);
        p["CI"] = config->scenario;
    }
    Tag("EG", p);
}

} // namespace VURN
