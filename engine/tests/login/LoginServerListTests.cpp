// The account-server list: built-in servers from the configuration, custom
// servers from the file on ram://, and what is refused.
#include "BraskOnlineAccount.h"
#include "LoginFixture.h"

#include <gtest/gtest.h>

using Brask::LoginServer;

namespace {

class LoginServerList : public logintest::LoginTest {
protected:
    // Where writeHost and readHost find the file that the list reads and writes. Its first line is
    // the selected index, each further line a custom server, numbered from 6.
    const std::string kFile = "ram/custom_login_servers.txt";
};

} // namespace

// Two host settings yield all six built-in servers, indices 0 to 5. An index past the end gives an
// empty URL, and one on either side of the built-in range has the name "custom".
TEST_F(LoginServerList, BuiltInServersComeFromTheConfiguredHosts) {
    game.SetConfig(Brask::Config::LoadFromYamlString("accountHost: acc.example\naccountTestHost: dev.example:8443\n"));
    ASSERT_EQ(LoginServer::GetAvailableLoginServerCount(), 6);
    EXPECT_STREQ(LoginServer::GetLoginServerURL(0).c_str(), "https://acc.example/vazoriviz.eva");
    EXPECT_STREQ(LoginServer::GetLoginServerURL(2).c_str(), "https://dev.example:8443/test/vazoriviz.eva");
    EXPECT_STREQ(LoginServer::GetLoginServerURL(5).c_str(), "https://dev.example:8443/internal/vazoriviz.eva");
    EXPECT_TRUE(LoginServer::GetLoginServerURL(6).isEmpty());
    EXPECT_STREQ(LoginServer::GetLoginServerLegacyName(-1), "custom");
    EXPECT_STREQ(LoginServer::GetLoginServerLegacyName(6), "custom");
    EXPECT_STREQ(LoginServer::GetLoginServerLegacyName(3), "prodhotfix");
}

TEST_F(LoginServerList, TheFileSelectsAndAddsCustomServers) {
    // A selection that names no server falls back to 0: with one custom URL, index 6 exists but 7
    // does not. Blanks around a line and empty lines do not count, and URLs other than https are
    // dropped before numbering, so in the fourth row b.example becomes 6.
    struct Case {
        std::string file;
        int selected;
        int count;
    } cases[] = {
        {"7\nhttps://a.example/x", 0, 7},
        {"6\nhttps://a.example/x", 6, 7},
        {" 7 \n\n  https://a.example/x  \nhttps://b.example/y\n", 7, 8},
        {"6\nhttp://plain.example/x\nhttps://b.example/y\nftp://f", 6, 7},
        {"-1", 0, 6},
    };
    for (const auto& c : cases) {
        writeHost(kFile, c.file);
        // Forgets the list in memory, so the next query reads the file just written.
        LoginServer::ResetLoginServerList_internal();
        EXPECT_EQ(LoginServer::GetSelectedLoginServerIndex(), c.selected) << c.file;
        EXPECT_EQ(LoginServer::GetAvailableLoginServerCount(), c.count) << c.file;
        // Without a custom server the URL at 6 is empty, so both sides are false.
        EXPECT_EQ(LoginServer::GetLoginServerURL(6).StartsWith("https://"), c.count > 6) << c.file;
    }
}

TEST_F(LoginServerList, ChangesAreSavedAtOnce) {
    writeHost(kFile, " 0 \n\nhttps://a.example/x ");
    // The server from the file holds 6, so the new one gets 7. Passing false leaves 0 selected,
    // and the save also drops the stray blanks and the empty line.
    EXPECT_EQ(LoginServer::AddCustomLoginServerURL("https://b.example/y", false), 7);
    EXPECT_EQ(readHost(kFile), "0\nhttps://a.example/x\nhttps://b.example/y");
    LoginServer::SelectLoginServerURL(7);
    EXPECT_EQ(readHost(kFile), "7\nhttps://a.example/x\nhttps://b.example/y");
    // Selecting the selected server writes nothing.
    writeHost(kFile, "untouched");
    LoginServer::SelectLoginServerURL(7);
    EXPECT_EQ(readHost(kFile), "untouched");
    // A known URL is not added twice: its existing index is returned, and selected.
    EXPECT_EQ(LoginServer::AddCustomLoginServerURL("https://a.example/x", true), 6);
    EXPECT_EQ(LoginServer::GetSelectedLoginServerIndex(), 6);
    LoginServer::SetCustomLoginServerURL(6, "");
    // Index 2 is a built-in server, which cannot be changed, so the file below shows no trace of
    // this call.
    LoginServer::SetCustomLoginServerURL(2, "https://c.example/z");
    EXPECT_EQ(readHost(kFile), "6\n\nhttps://b.example/y");
    LoginServer::ResetLoginServerList_internal();
    // An emptied entry is written as a blank line, which is skipped on loading. So b.example moves
    // from 7 down to 6, unlike behind a deleted server, whose mark keeps the place.
    EXPECT_EQ(LoginServer::GetAvailableLoginServerCount(), 7);
    EXPECT_STREQ(LoginServer::GetLoginServerURL(6).c_str(), "https://b.example/y");
}

TEST_F(LoginServerList, ADeletedServerKeepsItsLineSoLaterServersKeepTheirIndices) {
    writeHost(kFile, "7\nhttps://a.example/x\nhttps://b.example/y");
    LoginServer::SetCustomLoginServerURL(6, LoginServer::kDeletedLoginServerURL);
    EXPECT_EQ(readHost(kFile), "7\nDELETED\nhttps://b.example/y");
    LoginServer::ResetLoginServerList_internal();
    // The deleted entry still counts: six built-in servers plus two lines.
    ASSERT_EQ(LoginServer::GetAvailableLoginServerCount(), 8);
    EXPECT_STREQ(LoginServer::GetLoginServerURL(6).c_str(), "DELETED");
    EXPECT_STREQ(LoginServer::GetLoginServerURL(7).c_str(), "https://b.example/y");
    EXPECT_EQ(LoginServer::GetSelectedLoginServerIndex(), 7);
    // The mark is no address: adding it finds nothing, and an account on the
    // deleted server signs in to production.
    EXPECT_EQ(LoginServer::AddCustomLoginServerURL("DELETED", true), -1);
    EXPECT_EQ(LoginServer::GetSelectedLoginServerIndex(), 7);
    Brask::OnlineAccount account;
    account.login = "anna";
    account.loginServerIndex = 6;
    EXPECT_EQ(LoginServer::CreateCommonRequestData(&account).loginServerIndex, 0);
    EXPECT_EQ(LoginServer::AddCustomLoginServerURL("https://c.example/z", false), 8) << "a new server comes last";
}

TEST_F(LoginServerList, OnlyHttpsServersAreAdded) {
    writeHost(kFile, "0\nhttps://a.example/x");
    for (const char* url : {"http://127.0.0.1/x", "https://", "HTTP://x", "wss://a.example/x", "ram://x"}) {
        EXPECT_EQ(LoginServer::AddCustomLoginServerURL(url, true), -1) << url;
        LoginServer::SetCustomLoginServerURL(6, url);
    }
    EXPECT_EQ(LoginServer::GetAvailableLoginServerCount(), 7);
    EXPECT_EQ(LoginServer::GetSelectedLoginServerIndex(), 0);
    EXPECT_STREQ(LoginServer::GetLoginServerURL(6).c_str(), "https://a.example/x");
    EXPECT_EQ(readHost(kFile), "0\nhttps://a.example/x");
    // back() on an empty vector is undefined, so the test has to stop here if nothing was logged.
    ASSERT_FALSE(logintest::consoleLines().empty());
    EXPECT_NE(logintest::consoleLines().back().find("refused"), std::string::npos);
}
