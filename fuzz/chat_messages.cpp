// The chat messages from the game server: the input is a configuration
// tree in the binary form, read by every chat message's reader (and the
// message record's). What a reader took must write a tree that reads back
// to the same written form.
#include "FuzzMessages.h"

#include "QORChatMessages.h"

namespace {

const char* const kChatTypes[] = {
    QOR::AskChatMessagesMsg::CLASS_NAME,      QOR::ChatMessagesResponse::CLASS_NAME,
    QOR::SendChatMessageMsg::CLASS_NAME,      QOR::ChatMessageReceiveMsg::CLASS_NAME,
    QOR::AskNewChatMessagesInfoMsg::CLASS_NAME, QOR::NewChatMessagesInfoResponse::CLASS_NAME,
    QOR::SetChatGroupSeenMsg::CLASS_NAME,
};

void MakeSeeds(const std::filesystem::path& folder, const std::filesystem::path&) {
    QOR::RegisterChatMessages();
    QOR::NetChatMessage line;
    line.messageId = 8;
    line.authorId = 1001;
    line.text = "hello";
    line.timestamp = 1700000000123LL;
    line.login = "ada";
    QOR::ChatMessagesResponse response;
    response.groupId = 3;
    response.groupName = "#_!#$12#_!#$";
    response.privateUsers = {5, 6};
    response.AddMessage(line);
    QOR::ChatMessageReceiveMsg receive;
    receive.message = line;
    QOR::NewChatMessagesInfoResponse info;
    info.groups.push_back({3, "ABCDEFG5,12,[x]", {5, 6}, 2, 8, 77});
    QOR::AskChatMessagesMsg ask;
    ask.AddUser(12);
    ask.groupId = 4;
    QOR::SendChatMessageMsg send;
    send.text = "x";
    send.receivers = {9};
    fuzz::WriteMessageSeeds(folder, {&response, &receive, &info, &ask, &send});
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartHarness(MakeSeeds);
    QOR::RegisterChatMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Brask::Ptr<Brask::Config> tree = fuzz::MessageTree(data, size);
    if (!tree)
        return 0;
    QOR::NetChatMessage record;
    record.Init(tree.get());
    record.IsPredefinedMessage();
    Brask::Ptr<Brask::ConfigMapping> recordTree = record.CreateDataConfig();
    QOR::NetChatMessage again;
    again.Init(recordTree.get());
    fuzz::Check(fuzz::BinaryOf(*again.CreateDataConfig()) == fuzz::BinaryOf(*recordTree), "a chat line reads back differently");

    fuzz::CheckMessageReaders(kChatTypes, tree.get());
    return 0;
}
