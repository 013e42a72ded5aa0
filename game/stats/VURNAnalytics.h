/*
 * Holds two macro lists of events and the class that sends them. A list row names a method, its
 * code and, in the second list, its arguments and the statements that fill the parameter map. The
 * class expands both lists into declarations, and the source file expands them again into
 * definitions, so one row is the whole of an event. Events that need more than straight conversion
 * are declared by hand after the lists. Everything sent goes through the private Tag to the
 * interface set by SetInterface, which must be set before the first event that should be recorded.
 */
#pragma once
// The game's usage events: one tagging method per event of the menus,
// screens and game states. Each turns its arguments into text parameters
// and hands one short upper-case code with them to the framework's
// analytics interface. Without an interface every method does nothing.
// No parameter carries a device identifier.
#include "BraskPlayerID.h"
#include "BraskString.h"
#include "BraskUtils.h"
#include "QORIAnalytics.h"

#include <vector>

namespace QOR {
// A forward declaration is enough here, because the header only passes pointers to the session.
// Calling its methods needs the full type, which the source file includes.
class MultiplayerSession;
}

namespace VURN {

// These classes appear below only behind pointers, references or as the element type of smart
// pointers in a vector reference, so their headers stay out of this one. Code that reads their
// members, as the hand-written events do, must include them itself.
class ConfigPlayer;
class GameSession;
class Player;
class Profile;

// The events without parameters: PLAIN(method, code).
#define VURN_ANALYTICS_PLAIN_EVENTS(PLAIN)                                                               \
    PLAIN(FirstLaunch, "FL")                                                                             \
    PLAIN(EnterMainMenu, "MM") PLAIN(MCProfileTap, "MLXBT") PLAIN(MCAvatarTap, "MMXPA")                  \
    PLAIN(MCExtrasTap, "MMXPT") PLAIN(MCProfileSwipe, "MMXPS") PLAIN(MCExtrasSwipe, "MMXES")             \
    PLAIN(MLOpened, "ML") PLAIN(MLExitBtn, "MMXET") PLAIN(MLExitSwipe, "MRXBS")                          \
    PLAIN(MLManageAccount, "MLM") PLAIN(MLLogout, "MLLO") PLAIN(MLGOnline, "MLGON")                      \
    PLAIN(MLGoOffline, "MLGOF") PLAIN(MLGC, "MLGC") PLAIN(GoToQORAccWeb, "MLQO")                         \
    PLAIN(MROpened, "MR") PLAIN(MRExitBtn, "MRXBT") PLAIN(MRExitSwipe, "MLXBS") PLAIN(MRFB, "MRFB")      \
    PLAIN(MRTwitter, "MRTW") PLAIN(MRQOR, "MRQOR") PLAIN(MRDC, "MRDC") PLAIN(MRRateUs, "MRRU")           \
    PLAIN(ReportWindowOpenFromMenu, "MRBR") PLAIN(PrivacyPolicy, "TSPP")                                 \
    PLAIN(MMECustomGame, "MMXGM") PLAIN(MMECustomGameInG, "MMXGI") PLAIN(MMEChallenges, "MMXH")          \
    PLAIN(MMETutorial, "MMXT") PLAIN(MMEPassPlay, "MMXPM") PLAIN(MMEPassPlayInG, "MMXPI")                \
    PLAIN(MMEOnlineGame, "MMXO") PLAIN(TutorialStartByBtn, "MMXT")                                       \
    PLAIN(CreditsOpen, "CR") PLAIN(CreditsClose, "CRX") PLAIN(Leaderboard, "LE")                         \
    PLAIN(LeaderboardClose, "LEX") PLAIN(News, "NE") PLAIN(NewsClose, "NEX") PLAIN(Rulebook, "RB")       \
    PLAIN(RulebookClose, "RBX")                                                                          \
    PLAIN(UpdateProfile, "UP") PLAIN(UpdateProfileCancel, "UPXC") PLAIN(ProfilesList, "PR")              \
    PLAIN(ProfilesExitCreateNew, "PRXN") PLAIN(CreateProfile, "CP") PLAIN(CreateProfileCancel, "CPXC")   \
    PLAIN(OnlineLoginS, "OL") PLAIN(OLXLLogin, "OLXL") PLAIN(OLCreateBtn, "OLXN") PLAIN(OLRenew, "OLXR") \
    PLAIN(OLClose, "OLXC") PLAIN(CreateAccS, "NA") PLAIN(CreateAccClose, "NAXC")                         \
    PLAIN(ConnectedAccounts, "FLA") PLAIN(ConnectedAccountsClose, "FLAXC")                               \
    PLAIN(SyncYFirst, "SYFXY") PLAIN(SyncNFirst, "SYFXN") PLAIN(SyncY, "SYRXY") PLAIN(SyncN, "SYRXN")    \
    PLAIN(AchievementsOpen, "AC") PLAIN(AchievementsClose, "ACX") PLAIN(OptionsOpened, "OP")             \
    PLAIN(LobbyEnter, "LO") PLAIN(LobbyExit, "LOXC") PLAIN(LobbyNewDialogOpen, "LON")                    \
    PLAIN(LobbyNewDialogClose, "LONXC") PLAIN(LobbyOpenSessionJoin, "LOOJ")                              \
    PLAIN(LobbyOpenSessionLeave, "LOOL") PLAIN(LobbyOpenSessionDelete, "LOOD")                           \
    PLAIN(LobbyOpenSessionStart, "LOOS") PLAIN(LobbyOpenSessionKick, "LOOK")                             \
    PLAIN(LobbyOpenUserProfile, "LOOP") PLAIN(LobbyRunningUserProfile, "LORP")                           \
    PLAIN(LobbyFinishedUserProfile, "LOOP")                                                              \
    PLAIN(ProfileClose, "PIX") PLAIN(ProfileAddFriend, "PIAF") PLAIN(ProfileRemoveFriend, "PIRF")        \
    PLAIN(ProfileIgnore, "PII") PLAIN(ProfileRemoveIgnore, "PIRI") PLAIN(ProfileMore, "PIM")             \
    PLAIN(EnterCustomGameScene, "CG") PLAIN(ExitCustomGameScene, "CGXC") PLAIN(EnterPaPGameScene, "PP")  \
    PLAIN(ExitPaPGameScene, "PPXC")                                                                      \
    PLAIN(CustomGameDialogOpened, "CGR") PLAIN(CustomGameDialogClosed, "CGRXC")                          \
    PLAIN(CustomGameDialogContinue, "CGRXR") PLAIN(CustomGameDialogStartOver, "CGRXS")                   \
    PLAIN(PaPDialogOpened, "PPR") PLAIN(PaPDialogClosed, "PPRXC") PLAIN(PaPDialogContinue, "PPRXR")      \
    PLAIN(PaPDialogStartOver, "PPRXS") PLAIN(TutorialDialogOpened, "TUR")                                \
    PLAIN(TutorialDialogClosed, "TURXC") PLAIN(TutorialDialogContinue, "TURXR")                          \
    PLAIN(TutorialDialogStartOver, "TURXS") PLAIN(TutorialChapters, "TUP")                               \
    PLAIN(ChallengePlayBtn, "CHP") PLAIN(ChallengeDialogOpened, "CHR")                                   \
    PLAIN(ChallengeDialogClosed, "CHRXC") PLAIN(ChallengeDialogContinue, "CHRXR")                        \
    PLAIN(ChallengeDialogStartOver, "CHRXS") PLAIN(ChallengeToMenu, "CHXC")                              \
    PLAIN(InGameExit, "IGX") PLAIN(ShowStatistics, "ST") PLAIN(HideStatistics, "STX")                    \
    PLAIN(PauseMenuShow, "PMS") PLAIN(PauseMenuResume, "PMR") PLAIN(PauseMenuQuit, "PMS")                \
    PLAIN(PauseMenuScenarioBtn, "PMCH") PLAIN(PauseMenuToSingle, "PMGS")                                 \
    PLAIN(PauseMenuToChallenge, "PMGCH") PLAIN(PauseMenuRulesBtn, "PMRL")                                \
    PLAIN(PauseMenuShareToSpectateBtn, "PMSP") PLAIN(PauseMenuMoreRulesBtn, "PMMRL")                     \
    PLAIN(FastSwitchSessionDialogClose, "FSDN") PLAIN(FastSwitchSessionDialogLoad, "FSDY")               \
    PLAIN(PauseMenuResignBtn, "PMRES") PLAIN(ResignDialogResign, "PMRESRES")                             \
    PLAIN(ResignDialogResignYes, "PMRESRESY") PLAIN(ResignDialogResignYesCustom, "PMRESRESY")            \
    PLAIN(ResignDialogResignNo, "PMRESRESN") PLAIN(ResignDialogMoreResignation, "PMRESMORERES")          \
    PLAIN(ResignDialogAbandon, "PMRESAB") PLAIN(ResignDialogAbandonYes, "PMRESABY")                      \
    PLAIN(ResignDialogAbandonNo, "PMRESABN") PLAIN(ResignDialogMoreAbandoning, "PMRESMOREAB")            \
    PLAIN(ResignDialogBack, "PMRESMOREB") PLAIN(DecisionDialogCancel, "DDC")                             \
    PLAIN(ExitGameDialogShown, "XD") PLAIN(ExitGameYes, "XDXY") PLAIN(ExitGameNo, "XDXN")                \
    PLAIN(MoreGames, "MG") PLAIN(MoreGamesClose, "MGX")                                                  \
    PLAIN(RateUsDialogOpen, "RU") PLAIN(RateUsDialogYes, "RUXY") PLAIN(RateUsDialogNo, "RUXN")           \
    PLAIN(RateUsDialogLater, "RUXL")                                                                     \
    PLAIN(ReportWindowOpen, "BR") PLAIN(ReportWindowClose, "BRXC")                                       \
    PLAIN(GDPROpen, "GDPR") PLAIN(GDPRN, "GDPRN") PLAIN(GDPRY, "GDPRY") PLAIN(GDPRYes, "GDPRXY")         \
    PLAIN(GDPRNo, "GDPRXN") PLAIN(GDPRPP, "GDPRPP")

// The events whose parameters come straight from their arguments:
// WITH(method, code, (arguments), statements filling the map `p`). The
// profile and account names and the other user's id go with their events,
// which are sent only with the player's consent as every event is; the
// profile chosen from the list ("PRXS") goes without its name.
#define VURN_ANALYTICS_PARAM_EVENTS(WITH)                                                                \
    WITH(UpdateProfileOk, "UPXO", (int gender, int colour), p["Sex"] = Sex(gender); p["Color"] = Colour(colour);) \
    WITH(CreateProfileCrate, "CPXN", (const Brask::String& name, int gender, int colour),               \
         p["Sex"] = Sex(gender); p["Color"] = Colour(colour); p["PN"] = name;)                           \
    WITH(CreateProfileEverytime, "PRCRE", (const Brask::String& name, int gender, int colour),          \
         p["Sex"] = Sex(gender); p["Color"] = Colour(colour); p["PN"] = name;)                           \
    WITH(PLRemoveProfile, "PRDEL", (const Brask::String& name), p["PN"] = name;)                        \
    WITH(PLCancel, "PRXC", (const Brask::String& name), p["PN"] = name;)                                \
    WITH(ProfileActivted, "PRCH", (const Brask::String& name), p["PN"] = name;)                         \
    WITH(PLSelect, "PRXS", (const Brask::String&), )                                                    \
    WITH(OLLogin, "OALOG", (const Brask::String& login), p["AN"] = login;)                              \
    WITH(CreateAccCreated, "NAXN", (const Brask::String& login), p["AN"] = login;)                      \
    WITH(CreateOnlineAcc, "OACRE", (const Brask::String& login), p["AN"] = login;)                      \
    WITH(ConnectedAccountsSelected, "FLAXL", (const Brask::String& login), p["AN"] = login;)            \
    WITH(ProfileOpen, "PI", (int userId), p["UID"] = Int(userId);)                                      \
    WITH(LobbyOpenSessionSelect, "LOO", (const QOR::MultiplayerSession* session),                       \
         if (session) p["ID"] = Int(SessionIdOf(session));)                                             \
    WITH(LobbyRunningSessionSelect, "LOR", (int sessionId), p["ID"] = Int(sessionId);)                  \
    WITH(LobbyFinishedSessionSelect, "LOF", (int sessionId), p["ID"] = Int(sessionId);)                 \
    WITH(LobbyNewDialogSubmit, "LONXN", (const QOR::MultiplayerSession*), )                             \
    WITH(TutorialChaptersSelect, "TUPXS", (int chapter), p["id"] = Int(chapter);)                       \
    WITH(TutorialLoadFromPauseMenu, "PMTCXY", (int chapter), p["id"] = Int(chapter);)                   \
    WITH(TutorialStep, "TUTP", (const Brask::String& step), p["step"] = step;)                          \
    WITH(FastSwitchSelect, "FSD", (int sessionId), p["id"] = Int(sessionId);)                           \
    WITH(ChallengesMenu, "CH", (const Brask::String& challenge, int difficulty),                        \
         p["TY"] = challenge; p["DI"] = Int(difficulty);)                                               \
    WITH(ChallengeSelected, "CHS", (const Brask::String& challenge, int difficulty, bool automatic),    \
         p["TY"] = challenge; p["DI"] = Int(difficulty); p["AS"] = TrueFalse(automatic);)               \
    WITH(ChallengeToIngame, "CHXI", (const Brask::String& challenge, int difficulty, int cardSet),      \
         p["TY"] = challenge; p["DI"] = Int(difficulty); p["SE"] = GetCardSet(cardSet);)                \
    WITH(InGameEnter, "IG", (int sessionId, int gameType), p["GT"] = GetGameTypeStr(gameType); p["ID"] = Int(sessionId);) \
    WITH(Share, "SH", (const Brask::String& what), p["WH"] = what;)                                     \
    WITH(MoreGamesTap, "MGT", (const Brask::String& product), p["PR"] = product;)                       \
    WITH(ReportWindowSend, "BRXS", (bool localFiles), p["SA"] = YesNo(localFiles);)                      \
    WITH(EndOfGameStatistics, "VLSTATS", (int sessionId, const Brask::String& stats),                   \
         p["sessionID"] = Int(sessionId); p["stats"] = stats;)

// Methods generated from the lists and methods written by hand look the same to a caller: each
// returns nothing and gives no sign of whether the event was sent. The object keeps no state
// besides the interface pointer, so events do not depend on each other and need no order among
// themselves. To add a simple event, add a row to one of the lists; to add one with loops or
// several optional parameters, declare it here and define it in the source file.
class Analytics {
public:
    using Params = QOR::IAnalytics::Params;

    // Not owned; null (the default) makes every method do nothing.
    void SetInterface(QOR::IAnalytics* value) { analytics = value; }
    // Null means that events are currently dropped. The caller gets the same pointer that was set
    // and must not delete it.
    QOR::IAnalytics* GetInterface() const { return analytics; }

// The code is unused in a declaration, but the macro must accept it because both expansions share
// the same rows. A row that gives a method name already taken with the same arguments fails to
// compile here, as a second declaration; two rows may carry the same code, as MMETutorial and
// TutorialStartByBtn do with "MMXT".
#define VURN_ANALYTICS_DECLARE_PLAIN(method, code) void method();
// The `arguments` field is written with its parentheses in the row, which keeps the commas between
// parameters from splitting it into several macro arguments. The `fill` field has no such cover: a
// comma in it outside round parentheses would be taken as the start of a fifth argument. An event
// that ignores its arguments leaves `fill` empty but still needs the comma before it, as PLSelect
// shows.
#define VURN_ANALYTICS_DECLARE_WITH(method, code, arguments, fill) void method arguments;
    // The helper macros exist only around these two expansions and are undefined right after, so
    // they do not leak into files that include this header. The two lists stay defined, because
    // the source file needs them again. Their rows are joined by backslashes into one logical
    // line, so a line comment placed inside a list would swallow every row after it.
    VURN_ANALYTICS_PLAIN_EVENTS(VURN_ANALYTICS_DECLARE_PLAIN)
    VURN_ANALYTICS_PARAM_EVENTS(VURN_ANALYTICS_DECLARE_WITH)
#undef VURN_ANALYTICS_DECLARE_PLAIN
#undef VURN_ANALYTICS_DECLARE_WITH

    // "MLO", "MMO" or "MRO" for the main menu's page 0, 1 or 2; nothing otherwise.
    void MOptions(int page);
    // "SYF" (or "SYR"), then "SYNCED".
    void SyncWFirst();
    // Differs from SyncWFirst only in the first code, "SYR" in place of "SYF". Neither event
    // carries parameters.
    void SyncW();
    void OptionsExit(const Brask::String& language, int musicLevel, int soundLevel, const Profile* profile,
                     bool fullScreen, float interfaceScale);
    // A game against the computer (pass-and-play game) started from the new-game scene.
    void CustomGameStartedFromCGScene(const GameSession* session, const std::vector<Brask::Ptr<ConfigPlayer>>& players);
    // Beyond what the game against the computer sends, this event has a "TP" key for the kind of
    // hotseat game, and its "RU" depends on the session's configuration. Both methods accept a
    // null session: the event is then sent with a player count of "0" and without the keys that
    // come from the configuration. The opponent letters come from `players`, not from the session,
    // so they are filled in even then.
    void PaPStartedFromCGScene(const GameSession* session, const std::vector<Brask::Ptr<ConfigPlayer>>& players);
    // The end of the players' session; `players` in result order.
    void EndOfGame(const GameSession* session, const std::vector<Brask::Ptr<Player>>& players, int challengeResult);

    // The text forms of the parameters.
    static Brask::String Int(long long value);
    // Whole words for switches such as full screen ("FS") and the automatic choice of a challenge
    // ("AS"). YesNo writes one letter instead, and the two are not interchangeable for whoever
    // reads a given key.
    static Brask::String TrueFalse(bool value) { return value ? "true" : "false"; }
    // Used for "CS" at the end of a scenario game and "SA" in the report event.
    static Brask::String YesNo(bool value) { return value ? "Y" : "N"; }
    // Gives "M", "F" or, for any other value, "X". The parameter is a plain int, so a number that
    // matches no constant is accepted.
    static Brask::String Sex(int gender);
    // Gives the first letter of red, blue, green or yellow, and "X" for any other value.
    static Brask::String Colour(int colour);
    // Accepts any int. A number outside 0 to 3 becomes the text "strange", so a bad value shows up
    // in the data instead of being dropped.
    static Brask::String GetCardSet(int cardSet);
    // Unlike the other forms, a number out of range gives an empty string here, and the "GT" key
    // is still sent with it.
    static Brask::String GetGameTypeStr(int gameType);
    // A level outside 0 to 3 gives "Unknown". EndOfGame writes "User" for negative levels itself,
    // so those do not reach this method from there.
    static Brask::String GetAI(int level);
    // One letter per computer opponent: every "E", then "M", then "H".
    static Brask::String OpponentLetters(const std::vector<Brask::Ptr<ConfigPlayer>>& players);

private:
    // Does nothing without an interface. Callers that build a map test the pointer first, only to
    // save that work.
    void Tag(const char* code, const Params& params);
    // Fetches the number for the one list row that is given a session and sends its id. The row
    // leaves "ID" out for a null session, so this is never called with null from there.
    static int SessionIdOf(const QOR::MultiplayerSession* session);

    // Whoever sets the interface must keep it alive for as long as it is set here, or set null
    // before destroying it, since every event uses the pointer directly.
    QOR::IAnalytics* analytics = nullptr;
};

} // namespace VURN
