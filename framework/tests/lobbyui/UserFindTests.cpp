// The login search input: typed on the keyboard into a lobby scene, asking
// the server at every change, and filled from the server's answers.
#include "LobbyUiFixture.h"

#include "QORAskAutocompleteLoginMsg.h"
#include "QORAutocompleteLoginResponseMsg.h"
#include "QORUserFindAutocomplete.h"

using Brask::Ptr;
using QOR::Relation;
using QOR::UserFindAutocomplete;

namespace {

// Drives one input in the fixture's plain scene: typed text goes in as SDL events, the questions
// are read from the game's sent messages, and answers come back through the net client's
// listeners.
class UserFind : public LobbyUiTest::Fixture {
protected:
    // May run more than once in a test. The caller then takes the earlier input out of the scene
    // first, since each new one is put at the same spot.
    void Make(UserFindAutocomplete::Type type) {
        SignIn(1001, "me");
        input = new UserFindAutocomplete(type, 0, 0, 0, 255);
        input->ownUserId = 1001;
        input->SetSize(600, 80);
        scene->GetRootArea()->Add(Ptr<QOR::Component>(input.get()), 300, 500);
        input->RegisterListener(QOR::UIOnSelectEvent::CLASS_NAME, recorder.get());
        Frames();
        Tap(input.get());
        ASSERT_TRUE(input->IsFocused());
        // From here on, Asked holds only what typing causes and nothing sent by signing in or
        // taking the focus.
        Game().sent.clear();
    }
    void TearDown() override {
        // Let go before the base class clears the scenes and drops the providers.
        input = nullptr;
        LobbyUiTest::Fixture::TearDown();
    }
    std::vector<std::string> Asked() const {
        std::vector<std::string> logins;
        // The cast is needed because Game() is not const; the messages are only read. The type is
        // tested before body(), which dereferences a tree that is null for a query sent without a
        // message.
        for (const auto& s : const_cast<UserFind*>(this)->Game().sent)
            if (s.type == QOR::AskAutocompleteLoginMessage_ClassName)
                logins.push_back(s.body().GetValueAsString("_login", "?").c_str());
        return logins;
    }
    // The server's answer, through the game's message dispatch.
    void Answer(const std::map<int, Brask::String>& logins) {
        // The map orders the logins by user id, whatever order a test lists them in.
        QOR::AutocompleteLoginResponseMessage answer;
        answer.SetLogins(logins);
        Ptr<Brask::NetMessageConfig> wrapped(new Brask::NetMessageConfig());
        wrapped->SetMessageID(answer.GetQORClassName());
        wrapped->SetData(answer.CreateDataConfig(350).get());
        game->GetNetClient()->GetMessages().InvokeListeners(*wrapped);
        Frames();
    }
    std::vector<std::string> Offered() const {
        std::vector<std::string> out;
        for (const Brask::String& login : input->GetAdapter()->GetData())
            out.push_back(login.c_str());
        return out;
    }

    Ptr<UserFindAutocomplete> input;
    Ptr<WidgetTest::Recorder> recorder{new WidgetTest::Recorder()};
};

} // namespace

TEST_F(UserFind, EveryKeystrokeAsksAndANewFriendSearchLeavesOutWhoCannotBeAsked) {
    Make(UserFindAutocomplete::NEW_FRIEND);
    Type({"a", "n"});
    EXPECT_EQ(Asked(), (std::vector<std::string>{"a", "an"}));

    Relate(2001, Relation::FRIEND);
    Relate(2002, Relation::IGNORED);
    Relate(2003, Relation::REQUEST_FOR_ME);
    Relate(2004, Relation::REQUESTED); // I asked: may be offered again
    // In id order, 1001 is the user's own account, 2001 a friend, 2002 ignored and 2003 already
    // asking, which leaves 1500, 2004 and 2005. Logins and ids must stay in step, as the two
    // checks below compare them row by row.
    Answer({{2005, "anne"}, {2001, "andy"}, {1001, "anna"}, {2002, "angus"}, {2003, "ania"}, {2004, "anton"},
            {1500, "anselm"}});
    EXPECT_EQ(Offered(), (std::vector<std::string>{"anselm", "anton", "anne"})) << "ascending user id";
    EXPECT_EQ(input->GetUserIds(), (std::vector<int32_t>{1500, 2004, 2005}));
    EXPECT_TRUE(input->GetList()->IsVisible());
    EXPECT_TRUE(recorder->heard.empty()) << "no login equals the text";

    // Deleting back to nothing asks for the empty text and empties the list.
    Backspace(2);
    // Two deletions add "a" and then "". No answer is delivered after them, so the input empties
    // and hides its list by itself.
    EXPECT_EQ(Asked(), (std::vector<std::string>{"a", "an", "a", ""}));
    EXPECT_TRUE(Offered().empty());
    EXPECT_FALSE(input->GetList()->IsVisible());
}

TEST_F(UserFind, TheTypesLeaveOutTheirUsers) {
    struct Case {
        UserFindAutocomplete::Type type;
        std::vector<std::string> offered;
    };
    // All rows get the same four users. The user's own "me" is missing from each result, even for
    // ANY_USER.
    const Case cases[] = {
        {UserFindAutocomplete::ANY_USER, {"bea", "ben", "bob"}},
        {UserFindAutocomplete::SKIP_IGNORED, {"bea", "bob"}},
        {UserFindAutocomplete::NEW_FRIEND, {"bob"}},
    };
    for (const Case& c : cases) {
        Make(c.type);
        Relate(2001, Relation::FRIEND);
        Relate(2002, Relation::IGNORED);
        Type({"b"});
        Answer({{1001, "me"}, {2001, "bea"}, {2002, "ben"}, {2003, "bob"}});
        EXPECT_EQ(Offered(), c.offered) << c.type;
        // The scene and the relations last through the whole loop, so the old input and the old
        // relations are removed before the next type is set up.
        input->RemoveFromParent();
        relations->GetRelationList(Relation::FRIEND).clear();
        relations->GetRelationList(Relation::IGNORED).clear();
    }
}

TEST_F(UserFind, AnAnswerHoldingTheTypedLoginSelectsItAndATapPicksAnother) {
    Make(UserFindAutocomplete::SKIP_IGNORED);
    Type({"b", "o", "b"});
    // Only a login equal to the whole text is selected; "bobby" merely starts with it. As "bobby"
    // has the lower id and comes first, the selected 2009 can't be just the top row.
    Answer({{2009, "bob"}, {2003, "bobby"}});
    EXPECT_EQ(recorder->heard, std::vector<std::string>{"UIOnSelectEvent"}) << "selected without a tap";
    EXPECT_EQ(input->GetSelectedUserId(), 2009);

    // An older answer read after more typing: shown, but nothing selected.
    recorder->heard.clear();
    // The text is now "bobb", which equals neither login.
    Type({"b"});
    Answer({{2009, "bob"}, {2003, "bobby"}});
    EXPECT_TRUE(recorder->heard.empty());
    EXPECT_EQ(Offered(), (std::vector<std::string>{"bobby", "bob"}));

    // The list opens above the input; its second row is "bob".
    QOR::UIScrollList* list = input->GetList();
    ASSERT_TRUE(list->IsVisible());
    EXPECT_LT(list->GetWorldPosOfCenter2().y, input->GetWorldPosOfCenter2().y);
    // Rows count from 0 in id order: 2003 "bobby" is row 0 and 2009 "bob" is row 1.
    auto row = list->GetViews().find(1);
    ASSERT_NE(row, list->GetViews().end());
    Tap(row->second.get());
    // Exactly one event: the tap changes the text from "bobb" to "bob", which now equals an
    // offered login, yet this must not raise a second selection.
    EXPECT_EQ(recorder->heard, std::vector<std::string>{"UIOnSelectEvent"});
    EXPECT_EQ(input->GetText(), "bob");
    EXPECT_EQ(input->GetSelectedUserId(), 2009);
    EXPECT_FALSE(input->GetList()->IsVisible());
}
