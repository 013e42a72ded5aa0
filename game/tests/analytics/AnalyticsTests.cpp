// The usage-event facade: the code each method tags, the text forms of its
// parameters, and that it tags nothing without an analytics interface.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RecordingAnalytics.h"
#include "VURNAnalytics.h"
#include "VURNConfigPlayer.h"
#include "VURNPlayer.h"
#include "VURNProfile.h"

namespace {

using VURN::Analytics;

using QORTest::RecordingAnalytics;

// Sets just the three level flags on a fresh config player. With all three false the seat stands
// for either a beginner opponent or a person; the letters test relies on that.
Brask::Ptr<VURN::ConfigPlayer> Seat(bool easy, bool medium, bool hard) {
    Brask::Ptr<VURN::ConfigPlayer> seat(new VURN::ConfigPlayer());
    seat->isAI0 = easy;
    seat->isAI1 = medium;
    seat->isAI2 = hard;
    return seat;
}

// The facade is given the recorder's address, so the recorder is declared first and outlives it.
// Expected texts are compared exactly: parameter order, spacing and number format all count, as in
// 1.25f becoming UI=1.250000.
TEST(Analytics, EachMethodTagsItsCodeWithItsParameters) {
    RecordingAnalytics recorder;
    Analytics facade;
    facade.SetInterface(&recorder);
    VURN::Profile profile;
    profile.turnReplaySpeedAsync = VURN::Profile::TRS_ON_TAP;
    // Set through a cast from a plain number to reach the fallback text: the settings row expects
    // SN=UNKNOWN for it.
    profile.turnNotif = (VURN::Profile::TurnNotif)7;
    // Each row keeps its call as a closure that captures the locals by reference and runs later,
    // in the loop. `tagged` is the complete list in order, so a row also proves what is not
    // tagged: the options row passes five pages but expects three codes, so a page without a code
    // has to stay silent.
    struct Case {
        const char* what;
        std::function<void()> call;
        std::vector<std::string> tagged;
    } cases[] = {
        {"plain", [&] { facade.FirstLaunch(); }, {"FL"}},
        {"codes shared by two methods", [&] { facade.MMETutorial(); facade.TutorialStartByBtn(); }, {"MMXT", "MMXT"}},
        {"the pause menu's quit", [&] { facade.PauseMenuQuit(); }, {"PMS"}},
        {"options by page", [&] { for (int page : {-1, 0, 1, 2, 3}) facade.MOptions(page); }, {"MLO", "MMO", "MRO"}},
        {"synchronisation asked first", [&] { facade.SyncWFirst(); }, {"SYF", "SYNCED"}},
        {"synchronisation asked again", [&] { facade.SyncW(); }, {"SYR", "SYNCED"}},
        {"unknown gender and colour", [&] { facade.UpdateProfileOk(2, 0); }, {"UPXO Color=X Sex=X"}},
        {"created profiles carry their names",
         [&] { facade.CreateProfileCrate("Eva", 1, 4); facade.CreateProfileEverytime("Kim", 0, 2); },
         {"CPXN Color=Y Sex=F PN=Eva", "PRCRE Color=B Sex=M PN=Kim"}},
        {"removed, cancelled and activated profiles carry their names",
         [&] { facade.PLRemoveProfile("Eva"); facade.PLCancel("Kim"); facade.ProfileActivted("Ann"); },
         {"PRDEL PN=Eva", "PRXC PN=Kim", "PRCH PN=Ann"}},
        {"a profile chosen from the list goes without its name", [&] { facade.PLSelect("Eva"); }, {"PRXS"}},
        {"logins and new accounts carry the account name",
         [&] { facade.OLLogin("eva77"); facade.CreateAccCreated("kim-1"); facade.CreateOnlineAcc("kim-1"); },
         {"OALOG AN=eva77", "NAXN AN=kim-1", "OACRE AN=kim-1"}},
        {"another user's profile carries that user's id", [&] { facade.ProfileOpen(1234); }, {"PI UID=1234"}},
        {"an open session that is none", [&] { facade.LobbyOpenSessionSelect(nullptr); }, {"LOO"}},
        {"game type 5", [&] { facade.InGameEnter(77, 5); }, {"IG GT=unknown ID=77"}},
        {"game type 6", [&] { facade.InGameEnter(77, 6); }, {"IG GT= ID=77"}},
        {"automatic challenge selection", [&] { facade.ChallengeSelected("ch3", 2, true); }, {"CHS AS=true DI=2 TY=ch3"}},
        {"challenge into the game", [&] { facade.ChallengeToIngame("ch3", 1, 2); }, {"CHXI DI=1 SE=E TY=ch3"}},
        {"a report with local files", [&] { facade.ReportWindowSend(true); }, {"BRXS SA=Y"}},
        {"settings closed", [&] { facade.OptionsExit("DE", 3, 0, &profile, false, 1.25f); },
         {"OPX Language=DE M_level=3 S_level=0 FS=false RA=on_tap RH=fast RL=fast RS=medium_info SN=UNKNOWN UI=1.250000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One recorder serves every row. Without this the second row would see FL, MMXT, MMXT
        // instead of its own two codes.
        recorder.events.clear();
        c.call();
        EXPECT_EQ(c.tagged, recorder.events);
    }
}

// Values outside the known ones fall back differently in each function: card sets give "strange",
// levels "Unknown". Game types have two fallbacks, an empty text for -1 and "unknown" for 5, so
// these must not be merged into one default.
TEST(Analytics, ValuesTakeTheirTextForms) {
    struct Case {
        int value;
        const char *cardSet, *gameType, *level;
    } cases[] = {
        {-1, "strange", "", "Unknown"}, {0, "B", "PP", "Easy"},       {1, "R", "CG", "Medium"},
        {2, "E", "OL", "Hard"},         {3, "M", "TU", "Beginner"},   {4, "strange", "CH", "Unknown"},
        {5, "strange", "unknown", "Unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The characters are compared, not the pointers. The temporary string behind c_str() lives
        // until the end of the statement, which is long enough for the check.
        EXPECT_STREQ(c.cardSet, Analytics::GetCardSet(c.value).c_str());
        EXPECT_STREQ(c.gameType, Analytics::GetGameTypeStr(c.value).c_str());
        EXPECT_STREQ(c.level, Analytics::GetAI(c.value).c_str());
    }
}

// Letters are grouped by level, not by seat. The seats here are hard, easy, none, hard: seat order
// would give HEH, but the expected text is EHH, with one letter for each matching seat.
TEST(Analytics, OpponentLettersGoEasyMediumHardWhateverTheSeats) {
    EXPECT_STREQ("EHH", Analytics::OpponentLetters({Seat(false, false, true), Seat(true, false, false),
                                                    Seat(false, false, false), Seat(false, false, true)})
                            .c_str());
    // The list may also hold a null seat, which has to be skipped rather than read.
    EXPECT_STREQ("", Analytics::OpponentLetters({Seat(false, false, false), nullptr}).c_str())
        << "beginner opponents and people add no letter";
}

// The recorder is attached and then detached, so a facade that went on using the earlier interface
// would show up in its events. Several calls pass null or empty arguments as well: with no
// interface they must return without reading through them.
TEST(Analytics, WithoutAnInterfaceNothingIsTagged) {
    RecordingAnalytics recorder;
    Analytics facade;
    facade.SetInterface(&recorder);
    facade.SetInterface(nullptr);
    facade.FirstLaunch();
    facade.SyncW();
    facade.UpdateProfileOk(0, 1);
    facade.OptionsExit("EN", 1, 1, nullptr, true, 1.0f);
    facade.EndOfGame(nullptr, {}, 0);
    facade.CustomGameStartedFromCGScene(nullptr, {});
    EXPECT_TRUE(recorder.events.empty());
}

} // namespace
