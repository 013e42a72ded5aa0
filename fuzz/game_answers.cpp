// The game object's answers to what the server sends it: the first byte
// chooses a configuration query ("receive_files", "url_news_data", the
// lobby information, the running games, the notices) or a typed message the
// game handles, and "session_loaded" (the session answer, loaded as the game
// loads it); the rest is the message's data, a tree in the binary form. The
// files asked for are asked first, as the game asks for them, and the first
// of them, plainly named, must be written. Nothing may be written outside
// the program's folders: every file the run leaves is below ram://.
#include "FuzzGame.h"
#include "FuzzMessages.h"

#include "BraskFile.h"
#include "BraskMessageFactory.h"
#include "BraskNetMessageConfig.h"
#include "BraskNetMessages.h"
#include "BraskOptions.h"
#include "QORNetMessages.h"
#include "VURNGameMessages.h"

#include <cctype>
#include <cstring>

namespace {

const char* const kQueries[] = {
    "receive_files",          "url_news_data",
    "server_lobby_info",      "server_lobby_info_batch",
    "user_online_games_info", "playmate_left_session_notification",
    "notification_user_replaced_with_ai", "server_defined_message",
    "server_defined_error",   "session_loaded",
};
const char* const kTypedMessages[] = {
    "QOR_PuppetMasterMsg",
    "QOR_UpdateFirebaseCloudMessagingTokenResponseMessage",
    "QOR_RemoveFirebaseCloudMessagingTokenResponseMessage",
    "QOR_NotificationMsg",
};
constexpr size_t kQueryCount = sizeof kQueries / sizeof kQueries[0];
constexpr size_t kChoices = kQueryCount + sizeof kTypedMessages / sizeof kTypedMessages[0];

void RegisterMessages() {
    QOR::RegisterNetMessages();
    VURN::RegisterGameMessages();
}

std::string Input(size_t choice, const char* yaml) {
    Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromYamlString(yaml);
    fuzz::Check(tree.get() != nullptr, "a seed does not load");
    return std::string(1, char(choice)) + fuzz::BinaryOf(*tree);
}

size_t Choice(const char* name) {
    for (size_t i = 0; i < kQueryCount; ++i)
        if (std::strcmp(kQueries[i], name) == 0)
            return i;
    for (size_t i = kQueryCount; i < kChoices; ++i)
        if (std::strcmp(kTypedMessages[i - kQueryCount], name) == 0)
            return i;
    fuzz::Check(false, "a seed names no choice");
    return 0;
}

void MakeSeeds(const std::filesystem::path& folder, const std::filesystem::path&) {
    const struct {
        const char* choice;
        const char* name;
        const char* yaml;
    } seeds[] = {
        {"receive_files", "files",
         "[{fileName: news/a.txt, fileData: hello}, {fileName: b.png, fileData: x}, {fileName: ../up, fileData: y},"
         " {fileName: /abs, fileData: z}, {fileName: 'c:x', fileData: w}, {fileName: 'raw://x', fileData: v}]"},
        {"url_news_data", "news", "{news: [{url: 'https://example.org/a', title: t}], version: 3}"},
        {"server_lobby_info", "lobby-info",
         "{messages: [{identifier: lobby_chat, login: 'a<b', msg: hi, userID: 4},"
         " {identifier: user_rank_update, user_login: bo, user_rank: 7},"
         " {identifier: session_finished, session_name: s, winner_login: w}]}"},
        {"server_lobby_info_batch", "lobby-batch", "{messages: [{identifier: user_in_lobby, user_login: dee}]}"},
        {"user_online_games_info", "online-games",
         "{userID: 5, gameID: 2, on_turn_count: 2, on_turn_sessionID: 7, on_turn_session_name: 'x<y',"
         " sessionIDs: [7, 8]}"},
        {"playmate_left_session_notification", "left", "{sessionID: 7, userID: 6, login: bob}"},
        {"server_defined_message", "defined", "{title: t, text: hello}"},
        {"session_loaded", "session",
         "{data: {sessionID: 42, sessionName: Duel, seed: 9, version: 3, state: 1, user_events_seen: 1,"
         " spectating: false, firstEventId: 4, users: [{userID: 5, login: ann}, {userID: 6, login: bob}],"
         " settings: {rules_events: digital, spectate: true}, loadTimeStamp: 1700000000000}}"},
        {"QOR_PuppetMasterMsg", "puppet", "{session_id: 42}"},
        {"QOR_UpdateFirebaseCloudMessagingTokenResponseMessage", "token",
         "{token: abc, users: [5, 6], language: DE}"},
        {"QOR_RemoveFirebaseCloudMessagingTokenResponseMessage", "token-removed",
         "{token: abc, userId: 5, removalSuccess: true}"},
    };
    for (const auto& seed : seeds)
        fuzz::WriteSeed(folder, seed.name, Input(Choice(seed.choice), seed.yaml));
}

// The names a "receive_files" answer carries, asked for first.
std::vector<Brask::String> FileNames(const Brask::Config& tree) {
    std::vector<Brask::String> names;
    if (!tree.IsSeq())
        return names;
    for (const Brask::Ptr<Brask::Config>& entry : tree.AsSeq())
        if (entry && entry->IsMap() && entry->AsMapping().HasScalar("fileName"))
            names.push_back(entry->AsMapping().GetValueAsString("fileName", ""));
    return names;
}

// Reachable for the whole run, never destroyed.
fuzz::HeadlessGame* game = nullptr;

// A name no check refuses: short, of letters, digits, '_', '-' and '.', in
// folders, no part starting with a dot.
bool IsPlainName(const std::string& name) {
    if (name.empty() || name.size() > 64 || name.front() == '/' || name.back() == '/')
        return false;
    char previous = '/';
    for (char c : name) {
        const bool letter = std::isalnum((unsigned char)c) || c == '_' || c == '-';
        if (!letter && c != '.' && c != '/')
            return false;
        if ((c == '/' || c == '.') && previous == '/')
            return false;
        previous = c;
    }
    return true;
}

// The first file of the answer, named plainly, is on a drive afterwards:
// written now, or kept because the program ships it or stored it before (a
// later one may clash with an earlier one's folder).
void CheckFirstFileWritten(const Brask::Config& tree) {
    if (!tree.IsSeq() || tree.AsSeq().empty())
        return;
    const Brask::Ptr<Brask::Config>& first = tree.AsSeq().front();
    if (!first || !first->IsMap() || !first->AsMapping().HasScalar("fileName") || !first->HasKey("fileData"))
        return;
    const Brask::String name = first->AsMapping().GetValueAsString("fileName", "");
    if ((int)std::strlen(name.c_str()) == name.getLength() && IsPlainName(name.c_str()))
        fuzz::Check(Brask::File::fileExists(name.c_str()),
                    "a received file was not written");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartHarness(MakeSeeds);
    fuzz::UseRomTree();
    RegisterMessages();
    game = new fuzz::HeadlessGame();
    game->AddRef();
    game->SetOptions(Brask::Ptr<Brask::Options>(new Brask::Options("ram://options")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    Brask::Ptr<Brask::Config> tree = fuzz::MessageTree(data + 1, size - 1);
    if (!tree)
        return 0;
    const size_t choice = data[0] % kChoices;
    if (choice >= kQueryCount) {
        Brask::Ptr<Brask::NetMessageObject> message(Brask::MessageFactory::GetInstance()->CreateAndInitMessage(
            kTypedMessages[choice - kQueryCount], tree.get()));
        fuzz::Check(message.get() != nullptr, "a typed message is not registered");
        game->ProcessNetMessage(*message);
    } else if (std::strcmp(kQueries[choice], "session_loaded") == 0) {
        if (tree->IsMap() && game->OnSessionResponse(&tree->AsMapping()))
            game->ProcessSavedSessionLoadingData();
        fuzz::EndSession(*game);
    } else {
        if (std::strcmp(kQueries[choice], "receive_files") == 0)
            game->SendAskFiles(FileNames(*tree));
        Brask::Ptr<Brask::NetMessageConfig> message(
            new Brask::NetMessageConfig(kQueries[choice], Brask::SessionId(Brask::NetMessage::NO_SESSION_ID), false));
        message->SetMessageID(Brask::NetMessageConfig_ClassName);
        message->SetData(tree.get());
        game->ProcessNetMessage(*message);
        if (std::strcmp(kQueries[choice], "receive_files") == 0)
            CheckFirstFileWritten(*tree);
    }
    fuzz::CheckFilesInRam();
    return 0;
}
