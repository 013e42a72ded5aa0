// The login search of the user-find inputs: the users whose login begins
// with the typed text, ignoring case, at most ten of them by ascending user
// id. The client leaves out whom it must (itself among them).
#include "TestServer.h"

#include "TestServerLog.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace TestServer {

namespace {

constexpr size_t kMaxFoundLogins = 10;

bool beginsWithIgnoringCase(const std::string& text, const std::string& prefix)
{
    if (prefix.size() > text.size())
        return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower((unsigned char)a) == std::tolower((unsigned char)b);
    });
}

void findLogins(Server& server, User& user, Brask::ConfigMapping& message)
{
    const Brask::ConfigMapping* data = message.HasMap("data") ? &message.GetValue("data")->AsMapping() : nullptr;
    const std::string prefix = data ? data->GetValueAsString("_login", "").c_str() : "";
    std::map<int, std::string> found; // by user id
    if (!prefix.empty())
        server.ForEachUser([&](User& known) {
            const int userId = known.state->GetValueAsInt("userID", 0);
            const std::string& login = known.login.empty() ? known.name : known.login;
            if (userId > 0 && beginsWithIgnoringCase(login, prefix))
                found[userId] = login;
        });
    Brask::Ptr<Brask::ConfigMapping> logins = new Brask::ConfigMapping();
    for (const auto& [userId, login] : found) {
        if (logins->GetNodes().size() >= kMaxFoundLogins)
            break;
        logins->Set(std::to_string(userId).c_str(), login.c_str());
    }
    Brask::Ptr<Brask::ConfigMapping> answer = new Brask::ConfigMapping();
    answer->Add("_logins", logins.get());
    server.SendTyped(user, "BRASK_AutocompleteLoginResponseMessage", answer.get());
    Log("user find: " + std::to_string(logins->GetNodes().size()) + " logins found");
}

} // namespace

void InstallUserFindFeatures(Server& server)
{
    server.OnMessage("BRASK_AskAutocompleteLoginMessage",
                     [&server](User& user, Brask::ConfigMapping& message) { findLogins(server, user, message); });
}

} // namespace TestServer
