// The account-wide services of the game endpoint: achievement progress kept
// per user and shared between the user's connections, the push-token
// upload and removal answers, the time-zone and midnight notices, and the
// profile details of a user asked for by id.
#include "TestServer.h"

#include "BraskUtils.h"
#include "TestServerLog.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <set>

namespace TestServer {

namespace {

// One book is shared by the handlers that InstallUserServiceFeatures() registers. It lives in
// memory only.
struct UserServicesBook {
    // Per user name: achievement name -> the stored brief.
    std::map<std::string, std::map<std::string, Brask::Ptr<Brask::ConfigMapping>>> achievements;
    // Filled when a user connects and not emptied on disconnect, so an id can still be resolved
    // later.
    std::map<int, std::string> namesById; // game-side user ids of connected users
    // The last stamp given out, for all users together.
    long long lastChange = 0;

    // Strictly rising, so that "lastSynchro" separates any two changes.
    long long changeStamp()
    {
        long long now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
        // Two changes in the same millisecond, or a system clock set back, still get different
        // stamps: with lastChange at 1000 and the clock at 1000 or 990, the result is 1001.
        return lastChange = std::max(now, lastChange + 1);
    }
};

// Borrowed from the message; null when "data" is absent or not a mapping.
Brask::ConfigMapping* messageData(Brask::ConfigMapping& message)
{
    return message.HasMap("data") ? &message.GetValue("data")->AsMapping() : nullptr;
}

// The set drops duplicates and sorts, so the merged list does not depend on the order in which
// devices report. Entries that are not scalars are left out.
std::set<std::string> paramsOf(const Brask::ConfigMapping& brief)
{
    std::set<std::string> params;
    for (const Brask::Ptr<Brask::Config>& item : brief.GetValueAsSeq("params"))
        if (item && item->IsScalar())
            params.insert(item->AsString().c_str());
    return params;
}

// Larger progress and best progress, the params united; a new name is
// stored as it came. Returns the stored brief, null for a brief without name.
Brask::Ptr<Brask::ConfigMapping> mergeBrief(UserServicesBook& book, User& user, const Brask::ConfigMapping& brief)
{
    // The name is the key of the store, so a brief without one is refused before anything is
    // created.
    std::string name = brief.GetValueAsString("name", "").c_str();
    if (name.empty())
        return nullptr;
    // A reference into the map: for a new name the entry is created empty here, and the assignment
    // below fills it in place.
    Brask::Ptr<Brask::ConfigMapping>& stored = book.achievements[user.name][name];
    if (!stored)
        stored = new Brask::ConfigMapping(brief);
    const int progress = brief.GetValueAsInt("progress", 0);
    // A brief without "bestProgress" counts its progress as its best.
    const int best = brief.GetValueAsInt("bestProgress", progress);
    // Values never go down, so a late report from another device does no harm. Stored progress 3
    // and best 5, merged with a progress of 4 alone, gives 4 and 5.
    stored->Set("progress", std::max(stored->GetValueAsInt("progress", 0), progress));
    stored->Set("bestProgress", std::max(stored->GetValueAsInt("bestProgress", 0), best));
    // Both sets are read before the stored list is written. Stored {a, c} and reported {b, c} give
    // a, b, c.
    std::set<std::string> params = paramsOf(*stored);
    std::set<std::string> added = paramsOf(brief);
    params.insert(added.begin(), added.end());
    Brask::ConfigSequence* list = new Brask::ConfigSequence();
    for (const std::string& param : params)
        list->AddScalar(param.c_str());
    stored->Add("params", list);
    // Stamped on every merge, even one that changed no value, so the brief shows up in the next
    // answer to a client that synchronised earlier.
    stored->Set("lastChange", book.changeStamp());
    return stored;
}

// Merges a whole list and sends no answer; the client asks for changes with a separate request.
void takeSynchronisation(UserServicesBook& book, User& user, Brask::ConfigMapping& message)
{
    Brask::ConfigMapping* data = messageData(message);
    if (!data)
        return;
    int merged = 0;
    // Entries that are not mappings or have no name are passed over and not counted; the rest of
    // the list is still taken.
    for (const Brask::Ptr<Brask::Config>& item : data->GetValueAsSeq("list"))
        if (item && item->IsMap() && mergeBrief(book, user, item->AsMapping()))
            ++merged;
    Log(std::to_string(merged) + " achievement(s) of " + user.name + " synchronised");
}

// Kept, then passed on to the user's other devices.
void takeProgress(Server& server, UserServicesBook& book, User& user, Brask::ConfigMapping& message)
{
    Brask::ConfigMapping* data = messageData(message);
    Brask::Ptr<Brask::ConfigMapping> stored = data ? mergeBrief(book, user, *data) : nullptr;
    // A message without data or without a name ends here, with neither a relay nor an
    // acknowledgement.
    if (!stored)
        return;
    // The other devices get the merged brief, not the one just sent, so a lower report does not
    // set them back.
    server.SendToOtherConnections(user, Server::Envelope("QOR_AchievementProgressMsg", "QOR_AchievementProgressMsg",
                                                         Brask::Ptr<Brask::Config>(stored.get())));
    // The sender hears nothing of it, but its frame acknowledges the message.
    server.SendToThisConnection(user, Server::Envelope("ack", "BRASK_NetMessageConfig", nullptr));
}

void answerChangedAchievements(Server& server, UserServicesBook& book, User& user, Brask::ConfigMapping& message)
{
    Brask::ConfigMapping* data = messageData(message);
    // Without "lastSynchro" the value is 0, which lies below every stamp, so the whole store is
    // sent.
    const long long since = data ? data->GetValueAsLLInt("lastSynchro", 0) : 0;
    Brask::Ptr<Brask::ConfigMapping> answer = new Brask::ConfigMapping();
    Brask::ConfigSequence* list = new Brask::ConfigSequence();
    answer->Add("list", list);
    // The comparison is strict: a brief stamped exactly at `since` is taken as already known to
    // the client.
    for (auto& [name, brief] : book.achievements[user.name])
        if (brief->GetValueAsLLInt("lastChange", 0) > since)
            list->Add(brief.get());
    // Scripted once by "achievement_overwrite".
    answer->Set("overwrite", user.state->GetValueAsBool("achievementOverwrite", false));
    // Cleared after being read, so that just one answer carries the overwrite.
    user.state->Set("achievementOverwrite", false);
    server.SendTyped(user, "QOR_SynchronizeAchievementsMsg", answer.get());
}

// Adds to what `users` already holds, so several lists can be united by calling it once for each.
void copyUserIds(const Brask::ConfigMapping& data, const char* key, std::set<int>& users)
{
    for (const Brask::Ptr<Brask::Config>& item : data.GetValueAsSeq(key))
        if (item && item->IsScalar())
            users.insert(item->AsInt());
}

void answerTokenUpdate(Server& server, User& user, Brask::ConfigMapping& message)
{
    Brask::ConfigMapping* data = messageData(message);
    if (!data)
        return;
    // An id named in both lists is answered once: {1, 2} without a token and {2, 3} uploaded give
    // 1, 2, 3.
    std::set<int> users;
    copyUserIds(*data, "usersWithNoToken", users);
    copyUserIds(*data, "usersWithUploadedToken", users);
    Brask::Ptr<Brask::ConfigMapping> answer = new Brask::ConfigMapping();
    // Token and language are echoed from the request, empty when it has none. Neither token
    // handler stores a token.
    answer->Set("token", data->GetValueAsString("currentToken", ""));
    Brask::ConfigSequence* list = new Brask::ConfigSequence();
    for (int id : users)
        list->AddScalar(id);
    answer->Add("users", list);
    answer->Set("language", data->GetValueAsString("language", ""));
    Log("push token of " + user.name + " taken for " + std::to_string(users.size()) + " user(s)");
    server.SendTyped(user, "QOR_UpdateFirebaseCloudMessagingTokenResponseMessage", answer.get());
}

void answerTokenRemoval(Server& server, User& user, Brask::ConfigMapping& message)
{
    Brask::ConfigMapping* data = messageData(message);
    if (!data)
        return;
    Brask::Ptr<Brask::ConfigMapping> answer = new Brask::ConfigMapping();
    answer->Set("token", data->GetValueAsString("token", ""));
    answer->Set("userId", data->GetValueAsInt("userId", -1));
    // No tokens are kept here, so the answer reports success whatever token was named.
    answer->Set("removalSuccess", true);
    server.SendTyped(user, "QOR_RemoveFirebaseCloudMessagingTokenResponseMessage", answer.get());
}

// The record of the user with that id, as far as the game endpoint knows it.
void answerProfileDetails(Server& server, UserServicesBook& book, User& user, Brask::ConfigMapping& message)
{
    Brask::ConfigMapping* data = messageData(message);
    // A missing id becomes -1 and normally ends in the logged case below, where the asker gets no
    // answer.
    const int target = data ? data->GetValueAsInt("_targetUserID", -1) : -1;
    auto known = book.namesById.find(target);
    // Two steps, from id to name and from name to the user; either one may fail.
    User* subject = known == book.namesById.end() ? nullptr : server.FindUser(known->second);
    if (!subject) {
        Log("profile details of unknown user " + std::to_string(target) + " asked by " + user.name + ": no answer");
        return;
    }
    const Brask::ConfigMapping& record = *subject->state;
    Brask::Ptr<Brask::ConfigMapping> detail = new Brask::ConfigMapping();
    // The count is the number of names stored for the user, whatever their progress. For a user
    // with none the lookup creates an empty entry and gives 0.
    detail->Set("achievementsTotalCount", (int)book.achievements[subject->name].size());
    detail->Set("gender", record.GetValueAsString("sex", "Unknown"));
    // The record holds the colour as a number, while the answer carries it as text.
    detail->Set("favoriteColor", Brask::Utils::GetColorAsString(Brask::Color(record.GetValueAsInt("color", 0))));
    detail->Set("avatarFile", record.GetValueAsString("avatar", ""));
    Brask::Ptr<Brask::ConfigMapping> answer = new Brask::ConfigMapping();
    answer->Set("_targetUserID", target);
    answer->Add("_profileDetail", detail.get());
    server.SendTyped(user, "BRASK_UserProfileDetailsResponse", answer.get());
}

} // namespace

// Handlers that reply hold the server by reference, so it must outlive them; those that only store
// something do without it.
void InstallUserServiceFeatures(Server& server)
{
    // Shared by the lambdas, which keep it alive after this function returns.
    auto book = std::make_shared<UserServicesBook>();
    server.OnConnected([book](User& user) {
        // A user whose state has no id is not indexed, and a profile request cannot find it.
        if (user.state->HasKey("userID"))
            book->namesById[user.state->GetValueAsInt("userID", 0)] = user.name;
    });
    // The reply to this request goes out as QOR_SynchronizeAchievementsMsg, the same name that the
    // next handler takes as an upload from the client.
    server.OnMessage("QOR_RequestChangedAchievements", [&server, book](User& user, Brask::ConfigMapping& message) {
        answerChangedAchievements(server, *book, user, message);
    });
    server.OnMessage("QOR_SynchronizeAchievementsMsg", [book](User& user, Brask::ConfigMapping& message) {
        takeSynchronisation(*book, user, message);
    });
    server.OnMessage("QOR_AchievementProgressMsg", [&server, book](User& user, Brask::ConfigMapping& message) {
        takeProgress(server, *book, user, message);
    });
    server.OnMessage("QOR_UpdateFirebaseCloudMessagingTokenMessage", [&server](User& user, Brask::ConfigMapping& message) {
        answerTokenUpdate(server, user, message);
    });
    server.OnMessage("QOR_RemoveFirebaseCloudMessagingTokenMessage", [&server](User& user, Brask::ConfigMapping& message) {
        answerTokenRemoval(server, user, message);
    });
    server.OnMessage("QOR_TimezoneMessage", [](User& user, Brask::ConfigMapping& message) {
        Brask::ConfigMapping* data = messageData(message);
        // Kept in the user's state, where a message without data sets the offset to 0.
        user.state->Set("timezoneOffset", data ? data->GetValueAsInt("offset", 0) : 0);
    });
    server.OnMessage("QOR_OnMidnightMessage", [](User& user, Brask::ConfigMapping&) {
        // Just counts the notices; the content of the message is not looked at.
        user.state->Set("midnightNotices", user.state->GetValueAsInt("midnightNotices", 0) + 1);
    });
    server.OnMessage("BRASK_AskUserProfileDetails", [&server, book](User& user, Brask::ConfigMapping& message) {
        answerProfileDetails(server, *book, user, message);
    });
}

} // namespace TestServer
