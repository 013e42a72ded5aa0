// The profile cloud messages: defaults, the keys each one writes, and the
// archive bytes carried whole through the binary form of the wire.
#include "BraskMessageFactory.h"
#include "QORProfileCloudMessages.h"
#include "TempRamDrive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

using namespace QOR;

namespace {

// The returned Ptr owns the tree, so in a call such as Init(Yaml(text).get()) the raw pointer is
// good until the end of that statement.
Brask::Ptr<Brask::Config> Yaml(const char* text) { return Brask::Config::LoadFromYamlString(Brask::String(text)); }

// The tree after a trip through the binary form the frames carry.
Brask::Ptr<Brask::Config> OverTheWire(const Brask::Ptr<Brask::Config>& tree) {
    Brask::String bytes;
    // Uncompressed, so the test covers the binary form alone. Loading has to name the same
    // compression as saving.
    EXPECT_TRUE(tree->SaveAsBinaryString(bytes, Brask::Config::COMPRESSION_NONE));
    return Brask::Config::LoadFromBinaryString(bytes, Brask::Config::COMPRESSION_NONE);
}

std::vector<std::string> KeysOf(const Brask::Ptr<Brask::Config>& tree) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : tree->AsMap())
        keys.push_back(key.c_str());
    // Sorted, so a test can compare against a fixed list whatever order the map yields its keys
    // in.
    std::sort(keys.begin(), keys.end());
    return keys;
}

} // namespace

TEST(ProfileCloudMessages, EveryTypeIsCreatedByItsRegisteredName) {
    RegisterProfileCloudMessages();
    // Registering twice has to be harmless: the checks below run after the second call.
    RegisterProfileCloudMessages();
    for (const char* name : {AskProfilesList::CLASS_NAME, ServerProfilesListMsg::CLASS_NAME,
                             AskDownloadProfileMsg::CLASS_NAME, DownloadProfileMsg::CLASS_NAME,
                             UploadProfileMsg::CLASS_NAME, UploadProfileAck::CLASS_NAME}) {
        SCOPED_TRACE(name);
        Brask::Ptr<Brask::NetMessageObject> message(Brask::MessageFactory::GetInstance()->CreateMessage(name));
        // An ASSERT, because the lines after it dereference the message.
        ASSERT_TRUE(message);
        EXPECT_TRUE(message->Is(name));
        // Is() has to answer for the base class as well as for the message's own name.
        EXPECT_TRUE(message->Is(Brask::NetMessageObject_ClassName));
        EXPECT_STREQ(name, message->GetQORClassName());
        EXPECT_FALSE(message->IsKept()) << "dropped by a reconnect";
    }
}

TEST(ProfileCloudMessages, TheListReadsItemsAndIsAlwaysWritten) {
    // Three shapes of input: no list at all, a list that is no sequence, and a sequence with a
    // bare number between two mappings. The first two give no entries, the third gives three.
    struct Case {
        const char* tree;
        size_t count;
    } cases[] = {
        {"{}", 0},
        {"{list: 5}", 0},
        {"{list: [{name: a, time: 8589934592, device: android}, 7, {name: b}]}", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tree);
        ServerProfilesListMsg message;
        message.Init(Yaml(c.tree).get());
        ASSERT_EQ(c.count, message.list.size());
        Brask::Ptr<Brask::Config> written = message.CreateDataConfig(0);
        // Written even with no entries, so a reader finds a sequence under "list" for each of the
        // three inputs.
        ASSERT_TRUE(written->HasSeq("list"));
        EXPECT_EQ((int)c.count, written->AsMapping()["list"].GetSize());
    }
    ServerProfilesListMsg full;
    full.Init(Yaml(cases[2].tree).get());
    EXPECT_EQ("a", std::string(full.list[0].name.c_str()));
    // 8589934592 is 2 to the power of 33. Cut to 32 bits it would read as 0.
    EXPECT_EQ(8589934592LL, full.list[0].time) << "64-bit time";
    EXPECT_EQ("android", std::string(full.list[0].device.c_str()));
    // The bare 7 is not skipped but keeps its place, so the entry named b stays at index 2.
    EXPECT_TRUE(full.list[1].name.isEmpty()) << "an item that is no mapping gives an empty entry";
    EXPECT_EQ(0, full.list[1].time);
    ServerProfilesListMsg copy(full);
    EXPECT_EQ(3u, copy.list.size());
    ServerProfilesListMsg moved(std::move(copy));
    EXPECT_EQ(3u, moved.list.size());
    // The new message had no list to give in return, so the source ends up empty. Move assignment,
    // tested next, behaves differently.
    EXPECT_TRUE(copy.list.empty());
}

TEST(ProfileCloudMessages, AssigningCopiesTheListAndMovingSwapsTheTwoLists) {
    // Builds a message by value, so each call yields a list that is independent of the others.
    auto withNames = [](std::initializer_list<const char*> names) {
        ServerProfilesListMsg message;
        for (const char* name : names) {
            ServerProfileInfo info;
            info.name = name;
            message.list.push_back(info);
        }
        return message;
    };
    auto namesOf = [](const ServerProfilesListMsg& message) {
        std::vector<std::string> names;
        for (const ServerProfileInfo& info : message.list)
            names.push_back(info.name.c_str());
        return names;
    };

    ServerProfilesListMsg target = withNames({"a", "b"});
    ServerProfilesListMsg source = withNames({"c"});
    // The target already holds two names. The copy has to replace them, not append to them.
    target = source;
    EXPECT_EQ((std::vector<std::string>{"c"}), namesOf(target));
    EXPECT_EQ((std::vector<std::string>{"c"}), namesOf(source)) << "a copy leaves its source as it was";

    // Refilled with names the source does not have, so the check after the move shows whose list
    // went where.
    target = withNames({"a", "b"});
    target = std::move(source);
    EXPECT_EQ((std::vector<std::string>{"c"}), namesOf(target));
    // Code that goes on using a moved-from message must not assume its list is empty: clear it
    // first.
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), namesOf(source)) << "the target's old list goes to the source";
}

TEST(ProfileCloudMessages, DownloadAndUploadWriteTheirKeysAndLeaveConfOutWhenAbsent) {
    DownloadProfileMsg download;
    // A new message has no conf, and the key is left out. name and file are written although they
    // are empty.
    EXPECT_EQ((std::vector<std::string>{"file", "name"}), KeysOf(download.CreateDataConfig(0)));
    download.conf = Yaml("{name: Eva}");
    EXPECT_EQ((std::vector<std::string>{"conf", "file", "name"}), KeysOf(download.CreateDataConfig(0)));

    UploadProfileMsg upload;
    // 2 to the power of 40 does not fit in 32 bits, and its low 32 bits are all 0, so any
    // narrowing on the way would show as 0.
    upload.time = 1LL << 40;
    Brask::Ptr<Brask::Config> written = OverTheWire(upload.CreateDataConfig(0));
    EXPECT_EQ((std::vector<std::string>{"device", "file", "name", "tm"}), KeysOf(written));
    UploadProfileMsg read;
    read.Init(written.get());
    EXPECT_EQ(1LL << 40, read.time) << "\"tm\" keeps 64 bits";
    // A missing conf reads back as null, not as an empty tree, so a receiver has to test it before
    // use.
    EXPECT_FALSE(read.conf);
}

TEST(ProfileCloudMessages, SetFileTakesTheWholeFileAndTheBytesSurviveTheWire) {
    QORTest::TempRamDrive drive;
    drive.Mount("profile-cloud-messages");
    // The length is given because the text contains zero bytes: without it the string would end
    // after "PK", at 2 bytes instead of 17.
    const std::string bytes("PK\0\3\0\0zero\0bytes\xff", 17);
    std::ofstream(drive.root / "ram" / "blob.zip", std::ios::binary) << bytes;

    UploadProfileMsg upload;
    // A file that cannot be read gives false and leaves the message's file empty.
    EXPECT_FALSE(upload.SetFile("ram://missing.zip"));
    EXPECT_TRUE(upload.file.isEmpty());
    EXPECT_TRUE(upload.CreateDataConfig(0)->HasKey("file")) << "an empty file is still written";

    ASSERT_TRUE(upload.SetFile("ram://blob.zip"));
    ASSERT_EQ((int)bytes.size(), upload.file.getLength());
    UploadProfileMsg read;
    read.Init(OverTheWire(upload.CreateDataConfig(0)).get());
    // Built from pointer and length. From the pointer alone it would stop at the first zero byte
    // and miss a loss after it.
    EXPECT_EQ(bytes, std::string(read.file.c_str(), (size_t)read.file.getLength()));

    DownloadProfileMsg download;
    download.file = upload.file;
    DownloadProfileMsg received;
    received.Init(OverTheWire(download.CreateDataConfig(0)).get());
    EXPECT_EQ(bytes, std::string(received.file.c_str(), (size_t)received.file.getLength()));
    drive.Unmount();
}
