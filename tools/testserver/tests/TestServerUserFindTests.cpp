// The login search on the shared test server: logins beginning with the
// typed text whatever its case, by user id, at most ten, and nothing for
// an empty text.
#include "TestServerSessionWire.h"

using namespace TestServerSessionWire;

namespace {

int userFindId()
{
    static int next = 0;
    return 4000000 + (int)(::getpid() % 100000) * 10 + ++next;
}

// The "_logins" of the answer to a search for `text`, as id -> login.
std::map<int, std::string> searchFor(SessionClient& asker, const std::string& text)
{
    asker.sendConfig(typedMessage("BRASK_AskAutocompleteLoginMessage", "{\"_login\":" + TestServerClient::Quoted(text) + "}"));
    Received keep;
    Brask::Config* answer = asker.answerTo("BRASK_AutocompleteLoginResponseMessage", keep);
    std::map<int, std::string> found;
    EXPECT_TRUE(answer && answer->IsMap() && answer->AsMapping().HasMap("_logins")) << text;
    if (answer && answer->IsMap() && answer->AsMapping().HasMap("_logins"))
        for (const auto& [userId, login] : (*answer)["_logins"].AsMap())
            found[userId.getAsInt()] = login->AsString().c_str();
    return found;
}

} // namespace

TEST_F(Sessions, LoginSearchIgnoresCaseAndAnEmptyTextFindsNobody)
{
    // Logins of their own, unlike anyone else's on the shared server.
    const std::string stem = "Qx" + std::to_string(::getpid());
    const int ids[] = {userFindId(), userFindId(), userFindId()};
    const std::string logins[] = {stem + "Ann", stem + "anton", stem + "Bob"};
    for (int i = 0; i < 3; ++i)
        ASSERT_FALSE(TestServerClient::IssueToken(TestServerClient::Server(), TestServerClient::UniqueUser("find"),
                                                  logins[i], ids[i])
                         .empty());
    SessionClient asker("find-asker");

    struct Case {
        std::string text;
        std::map<int, std::string> found;
    };
    const Case cases[] = {
        {stem + "AN", {{ids[0], logins[0]}, {ids[1], logins[1]}}},
        {stem + "b", {{ids[2], logins[2]}}},
        {stem + "annx", {}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(searchFor(asker, c.text), c.found) << c.text;
}
