// Popups: where one shows, that they come one after another, the game's
// notices with their texts (outside strings escaped), taps and hides
// reaching the game object, and the chat's information lines.
#include "WindowsWorld.h"

#include "BraskUtils.h"
#include "QORBMLabel.h"
#include "QORHeldMoves.h"
#include "QORPopupScene.h"
#include "s3eFile.h"
#include "../cardsupport/VURNShownPopup.h"

using Brask::Ptr;
using WindowsTest::World;

namespace {

// Keeps the name of each popup whose tap or hide is reported, in the order the reports come. The
// overrides do not call the base class, so recording is all they do, and a popup reported twice
// would show as two entries.
class PopupGame : public WindowsTest::WindowsGame {
public:
    void OnPopupTapped(Brask::Config* data) override { tapped.push_back(Name(data)); }
    void OnPopupHidden(Brask::Config* data) override { hidden.push_back(Name(data)); }
    // No data, or data that is not a map, gives an empty name, so such a callback still adds an
    // entry instead of going unseen. The std::string is built from the pointer before any
    // temporary of the expression is gone.
    static std::string Name(Brask::Config* data) {
        return data && data->IsMap() ? data->AsMapping().GetValueAsString("name", "").c_str() : "";
    }
    std::vector<std::string> tapped, hidden;
};

class Popups : public World {
protected:
    void SetUp() override {
        World::SetUp();
        // Each test starts with 0, the value the canvas test uses for a screen without cut-outs; a
        // test that wants them sets 1 itself.
        Brask::Utils::SetScreenCutoutsOverride_internal(0);
    }
    // The override does not belong to the game object, so it has to be put back here, or a value
    // set by one test would still hold in the next.
    void TearDown() override {
        Brask::Utils::SetScreenCutoutsOverride_internal(-1);
        World::TearDown();
    }
    QOR::PopupScene* PopupScene() const { return game->GetPopupScene(); }
    // The text of the popup shown now; empty when none shows.
    std::string ShownText() const { return VURNTest::ShownPopupText(PopupScene()); }
    // The expected text comes from the game's own string table under the notice's key. The caller
    // passes the argument in the form the popup should show it, with brackets and ampersands
    // already escaped.
    std::string Text(const char* key, const char* s) const { return game->GetCommonTexts()->Msg(key, Brask::String(s)).c_str(); }
};

TEST_F(Popups, APopupIsCentredAtTheTopOfTheCanvas) {
    struct Case {
        const char* name;
        int surfaceWidth, surfaceHeight;
        int cutouts;
        // Added to the expected y after scaling: the check is 125 * u + drop, so 120 is not
        // multiplied by the interface scale.
        float drop;
    };
    // The landscape case switches the cut-outs on and still expects no drop; only a portrait
    // surface with cut-outs moves the popup down.
    const Case cases[] = {
        {"landscape", 2048, 1536, 1, 0},
        {"portrait without cut-outs", 1536, 2048, 0, 0},
        {"portrait with cut-outs", 1536, 2048, 1, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseSurface(c.surfaceWidth, c.surfaceHeight);
        Brask::Utils::SetScreenCutoutsOverride_internal(c.cutouts);
        // Surface and cut-outs are set before this call, because the popup's place is read
        // straight after it, with no frame in between.
        game->ShowPopupNotification("Saved", 1000);
        QOR::Component* popup = PopupScene()->GetCurrentPopup();
        ASSERT_NE(nullptr, popup);
        const float u = game->GetUIScaling();
        const float canvas = game->GetVirtualScreen()->canvasWidth;
        // The canvas width is cut to a whole number first and then halved as a float: 2048 gives
        // 1024, and 2049.5 would give 1024.5.
        EXPECT_FLOAT_EQ(float(int(canvas)) / 2, popup->GetX());
        EXPECT_FLOAT_EQ(125 * u + c.drop, popup->GetY());
        // Width and height are the same in all three cases and, unlike y, are not multiplied by
        // the interface scale.
        EXPECT_FLOAT_EQ(1200, popup->GetWidth());
        EXPECT_FLOAT_EQ(250, popup->GetHeight());
        EXPECT_EQ(7, popup->GetDrawLayer(-5));
        EXPECT_EQ("Saved", ShownText());
        // 200 frames of 20 make 4000, well over the 1000 the popup was given. It has to be gone
        // before the next case changes the surface.
        Frames(200, 20);
        EXPECT_EQ(nullptr, PopupScene()->GetCurrentPopup());
    }
    // Canvas 2048 at interface scale 1: the centre is (1024, 125).
    UseSurface(2048, 1536);
    // The loop takes canvas and scale from the game itself, so an error in those would shift both
    // sides alike; fixed numbers catch it.
    game->ShowPopupNotification("Saved", 1000);
    EXPECT_FLOAT_EQ(1024, PopupScene()->GetCurrentPopup()->GetX());
    EXPECT_FLOAT_EQ(125, PopupScene()->GetCurrentPopup()->GetY());
}

TEST_F(Popups, PopupsShowOneAfterAnotherNeverTwoAtOnce) {
    for (const char* text : {"one", "two", "three"})
        game->ShowPopupNotification(text, 1000);
    ASSERT_NE(nullptr, PopupScene());
    EXPECT_NE(0xFFFFFFFFu, game->GetSceneId(PopupScene())) << "on the scene stack";
    EXPECT_TRUE(PopupScene()->IsPermanent());
    EXPECT_EQ(Brask::BaseScene::PIN_FRONT, PopupScene()->GetPinPosition());
    std::vector<std::string> seen;
    // 600 frames of 20 make 12000 for three popups of 1000 each. Looking at each frame also
    // catches an overlap that lasts only one.
    for (int frame = 0; frame < 600; ++frame) {
        EXPECT_LE(PopupScene()->GetRootArea()->GetChildren().size(), 1u) << "frame " << frame;
        const std::string now = ShownText();
        // A text is noted only when it differs from the last one noted, so a popup that stays for
        // many frames counts once and the gaps between popups count for nothing. Two equal texts
        // in a row would merge, so the three must differ.
        if (!now.empty() && (seen.empty() || seen.back() != now))
            seen.push_back(now);
        Frame(20);
    }
    EXPECT_EQ((std::vector<std::string>{"one", "two", "three"}), seen);
    EXPECT_EQ(nullptr, PopupScene()->GetCurrentPopup());
}

TEST_F(Popups, NoticesSayTheirTextWithOutsideStringsEscaped) {
    struct Case {
        const char* name;
        // Called only in the loop below, while the expected text is worked out when the table is
        // built, before any notice shows.
        std::function<void()> show;
        std::string text;
    };
    const Case cases[] = {
        {"friend request", [&] { game->CreateAndShowFriendReqPopup("<Ann>"); },
         Text("notify_friend_request", "&lt;Ann&gt;")},
        {"turn start", [&] { game->CreateAndShowTurnStartPopup("Bronze & Iron", Brask::SessionId()); },
         Text("notify_your_turn_started", "Bronze &amp; Iron")},
        {"ignored", [&] { game->CreateAndShowIgnoreUserPopup("Bob"); }, Text("ignore_popup", "Bob")},
        {"full, started by itself: the second string only",
         [&] { game->CreateAndShowliveFullPopup("a", "b", true); }, Text("live_session_join_full_auto", "b")},
        {"full", [&] { game->CreateAndShowliveFullPopup("a", "b", false); }, Text("live_session_join_full", "b")},
        {"connection failed", [&] { game->CreateAndShowConnectionFailedPopup("<timeout>"); },
         "Connection failed!\n&lt;timeout&gt;"},
        {"wrong version", [&] { game->CreateAndShowWrongVersionPopup(); },
         game->GetCommonTexts()->GetText("err_connection_old_version").c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.show();
        EXPECT_EQ(c.text, ShownText());
        // Should the table hand back the key itself for an unknown entry, both sides above would
        // be the same key and still match; this search catches that for the live session keys.
        EXPECT_EQ(std::string::npos, ShownText().find("live_session")) << "a text, not a key";
        // Popups wait for one another, so each notice must be gone before the next case reads the
        // shown text.
        Frames(700, 20);
        EXPECT_EQ("", ShownText());
    }
    game->CreateAndShowLiveStartedPopup("game", Brask::SessionId());
    EXPECT_EQ("", ShownText()) << "a started live game shows nothing";
}

// The friend panel's Add button shows this notice to the one who sent the
// request: in every language it tells that the request went out.
TEST_F(Popups, TheFriendRequestNoticeTellsTheSenderItWasSent) {
    // The sentences are written out here instead of being read from the tables, so a changed
    // translation fails the test.
    const std::pair<const char*, const char*> languages[] = {
        {"EN", "Friend request sent to Ann."}, {"DE", "Freundschaftsanfrage an Ann gesendet."},
        {"CS", "Žádost o přátelství byla odeslána hráči Ann."}, {"ES", "Solicitud de amistad enviada a Ann."},
        {"KO", "Ann 님에게 친구 요청을 보냈습니다."}, {"ZH", "已向Ann发送好友请求。"},
    };
    for (const auto& [language, text] : languages) {
        // Each language gets a fresh table, so a string left from the language before cannot stand
        // in for a missing one, and the game's own table is not touched.
        Brask::Ptr<QOR::StringManager> table(new QOR::StringManager(language));
        ASSERT_TRUE(table->LoadFromYaml(
            (std::string("rom://Localization_strings/common_strings_") + language + ".yaml").c_str()));
        EXPECT_EQ(text, std::string(table->Msg("notify_friend_request", Brask::String("Ann")).c_str())) << language;
    }
    game->CreateAndShowFriendReqPopup("Ann");
    EXPECT_EQ("Friend request sent to Ann.", ShownText());
}

class PopupEvents : public Popups {
protected:
    // The test body casts the game to PopupGame without a check; that holds only because this
    // override makes one.
    WindowsTest::WindowsGame* NewGame() override { return new PopupGame(); }
};

TEST_F(PopupEvents, TapsAndHidesReachTheGameWithThePopupsData) {
    auto& popupGame = static_cast<PopupGame&>(*game);
    // The framework's join notice carries its data.
    popupGame.QOR::Game::CreateAndShowLiveJoinPopup("<Ann>", "Evening", false);
    EXPECT_EQ("User &lt;Ann&gt; joined to your live game: Evening", ShownText());
    Frames(30);
    const CIwFVec2 at = CentreOf(*PopupScene()->GetCurrentPopup());
    Tap(at.x, at.y);
    EXPECT_EQ(std::vector<std::string>{"liveSessionJoin"}, popupGame.tapped);
    // The tap is reported at once, the hide is looked for only after these frames. One entry in
    // each list means that neither was reported twice.
    Frames(400, 20);
    EXPECT_EQ(std::vector<std::string>{"liveSessionJoin"}, popupGame.hidden);
}

// Moves the program held for a game that went on without them: the player
// is asked, and only a tap on the question gives them up.
TEST_F(Popups, HeldMovesTheGameWentOnWithoutAreGivenUpOnlyByATapOnTheQuestion) {
    const char* kept = QOR::HeldMoves::FILE_NAME;
    // Writes a file with one entry for session 41 holding one message, then loads it. A failed
    // ASSERT leaves only this lambda, so the call is wrapped in ASSERT_NO_FATAL_FAILURE to stop
    // the test as well.
    auto keepOne = [&] {
        Ptr<Brask::ConfigMapping> entry(new Brask::ConfigMapping());
        entry->Set("userID", 7);
        entry->Set("sessionID", 41);
        entry->Set("sessionName", "<Evening>");
        entry->Set("lastEventId", 3);
        Ptr<Brask::ConfigSequence> messages(new Brask::ConfigSequence());
        Ptr<Brask::ConfigMapping> stored(new Brask::ConfigMapping());
        Ptr<Brask::ConfigMapping> config(new Brask::ConfigMapping());
        config->Set("messageID", "BRASK_EndTurnMessage");
        stored->Add("config", config.get());
        messages->Add(stored.get());
        entry->Add("messages", messages.get());
        Ptr<Brask::ConfigMapping> tree(new Brask::ConfigMapping());
        Ptr<Brask::ConfigSequence> entries(new Brask::ConfigSequence());
        entries->Add(entry.get());
        tree->Add("entries", entries.get());
        ASSERT_TRUE(tree->SaveAsBinaryFile(kept, Brask::Config::COMPRESSION_NONE));
        ASSERT_TRUE(game->GetHeldMoves().Load());
        ASSERT_EQ(1u, game->GetHeldMoves().GetEntries().size());
    };
    // The server no longer has the game.
    Ptr<Brask::ConfigMapping> gone(new Brask::ConfigMapping());
    // The same session number as in the stored entry, so the refusal concerns the moves held
    // there.
    gone->Set("sessionID", 41);
    gone->Set("error", "ErrDoesntExist");
    const std::string question = Text("held_moves_refused", "&lt;Evening&gt;");

    ASSERT_NO_FATAL_FAILURE(keepOne());
    game->GetHeldMoves().TakeAnswer(gone);
    EXPECT_EQ(question, ShownText());
    Frames(1200, 20); // the question goes untapped
    EXPECT_EQ("", ShownText());
    EXPECT_EQ(1u, game->GetHeldMoves().GetEntries().size()) << "nothing given up without the player's word";

    // The entry is still held, so after this call the same refusal can bring the question up a
    // second time, now to be tapped.
    game->GetHeldMoves().Answer(Brask::SessionId(41), false);
    game->GetHeldMoves().TakeAnswer(gone);
    ASSERT_EQ(question, ShownText());
    Frames(30);
    const CIwFVec2 at = CentreOf(*PopupScene()->GetCurrentPopup());
    Tap(at.x, at.y);
    EXPECT_TRUE(game->GetHeldMoves().GetEntries().empty());
    // The file must go along with the entries in memory, or a later Load could bring the moves
    // back.
    EXPECT_FALSE(s3eFileCheckExists(kept));
}

TEST_F(Popups, ChatLinesWithoutAPanelAndUnknownAchievementsChangeNothing) {
    // With a panel already there, the check after the chat line would prove nothing.
    ASSERT_EQ(nullptr, game->GetFriendList());
    game->AddInfoTextToIngameChat("Age I begins");
    EXPECT_EQ(nullptr, game->GetFriendList()) << "a line makes no panel";
    game->AchievementDone("no such achievement"); // no store, no achievement: nothing
    EXPECT_EQ("", ShownText());
}

} // namespace
