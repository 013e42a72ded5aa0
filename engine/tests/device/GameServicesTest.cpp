// The game object's services around files: the state logger, received
// files from the server, asking for files and the renderer choice.
#include "BraskGameStateLogger.h"
#include "BraskNetMessageConfig.h"
#include "BraskNetMessageObject.h"
#include "EngineDriveFixture.h"
#include "TestGame.h"
#include "s3eDevice.h"

#include <gtest/gtest.h>

using namespace Brask;

namespace {

// Replaces the game's send and arrival hooks with ones that only note their arguments, so a test
// can see which messages went out and which handlers ran, in order. Sending reports success
// without any connection.
class RecordingGame : public BraskTest::TestGame {
public:
    bool SendConfigEvent(NetMessageConfig* message, const char* query, unsigned short*, bool) override {
        sent.push_back(query);
        // Kept in a member so that a test can look into the data after the send call has returned.
        // Each further send replaces it, while sent keeps growing.
        lastData = message->GetData();
        return true;
    }
    void FileReceived(const String& path) override { received.push_back(path.c_str()); }
    void ProcessUserOnlineGamesInfo(NetMessageConfig*) override { ++gamesInfo; }
    // The flag tells the two lobby queries apart: the plain one must arrive as false and the batch
    // one as true.
    void ProcessServerLobbyInfo(NetMessageConfig*, bool batch) override { lobby.push_back(batch); }

    std::vector<std::string> sent;
    Ptr<Config> lastData;
    std::vector<std::string> received;
    int gamesInfo = 0;
    std::vector<bool> lobby;
};

class GameServices : public EngineDriveTest {
protected:
    void SetUp() override {
        EngineDriveTest::SetUp();
        game = new RecordingGame();
        game->SetOptions(new Options("ram://options"));
    }
    void TearDown() override {
        game = nullptr;
        EngineDriveTest::TearDown();
    }

    // Builds the data of a file delivery: a sequence with one mapping per file, holding fileName
    // and fileData. The entries keep the order given, which the tests rely on when they compare
    // the list of received names.
    static Ptr<Config> files(std::initializer_list<std::pair<const char*, const char*>> entries) {
        Ptr<ConfigSequence> seq(new ConfigSequence());
        for (auto& [name, data] : entries) {
            Ptr<ConfigMapping> entry(new ConfigMapping());
            entry->Set("fileName", name);
            entry->Set("fileData", data);
            seq->Add(entry.get());
        }
        return Ptr<Config>(seq.get());
    }

    // Made anew for each test, so the recorded lists start empty.
    Ptr<RecordingGame> game;
};

TEST_F(GameServices, StateLoggerKeepsTheLastValueOfEachKey) {
    GameStateLogger logger("ram://state.yaml");
    logger.LogWithoutTimeStamp("Key", "first");
    logger.LogWithoutTimeStamp("Key", "second");
    logger.LogCommon();
    // Read while the logger is still alive and without any flush by the test, so the entries must
    // be on the drive by the time LogCommon returns.
    std::string text = readHost("ram/state.yaml");
    EXPECT_NE(text.find("second"), std::string::npos);
    EXPECT_EQ(text.find("first"), std::string::npos);
    EXPECT_NE(text.find("BuildVersion"), std::string::npos);
    EXPECT_NE(text.find("DeviceOS"), std::string::npos);
    EXPECT_EQ(logger.GetEntries()->GetNodes().count(String("Time")), 1u);
}

// The file is attached to the reports a player sends: each device key holds
// the platform's own string, so support can tell which device sent it.
TEST_F(GameServices, StateLoggerWritesTheSixDeviceStringsAsTheyStand) {
    GameStateLogger logger("ram://state.yaml");
    logger.LogDevice();
    // The keys and the ids of the platform's device strings they hold.
    const char* const keys[] = {"DeviceOS", "DeviceClass", "DeviceID", "DeviceArchitecture", "DeviceUDID", "DeviceS3EVersion"};
    // Paired with keys by index, so both arrays must keep the same order and length.
    const int ids[] = {0, 1, 2, 8, 25, 9};
    for (size_t i = 0; i < std::size(keys); ++i) {
        const char* value = s3eDeviceGetString(ids[i]);
        // A platform string that is null must be stored as an empty value. The "<missing>" default
        // sets that apart from a key that was not written at all.
        EXPECT_STREQ(logger.GetEntries()->GetValueAsString(keys[i], "<missing>").c_str(), value ? value : "") << keys[i];
    }
    EXPECT_EQ(logger.GetEntries()->GetNodes().count(String("Time")), 1u);
    const std::string id = s3eDeviceGetString(S3E_DEVICE_UNIQUE_ID);
    // An empty id would be found in any text, so without this check the search below could pass
    // with no id in the file.
    ASSERT_FALSE(id.empty());
    EXPECT_NE(readHost("ram/state.yaml").find(id), std::string::npos) << "the unique id is in the file";
}

TEST_F(GameServices, AskingForFilesSendsOnlyNewNames) {
    game->SendAskFiles({"packs/de.yaml", "packs/fr.yaml"});
    game->SendAskFiles({"packs/de.yaml"}); // asked before: nothing sent
    // Both names of the first call travel in one message, so a single entry is expected after two
    // calls. lastData is still that of the first call and lists two names.
    ASSERT_EQ(game->sent, (std::vector<std::string>{"ask_files"}));
    ASSERT_TRUE(game->lastData);
    EXPECT_EQ(game->lastData->AsMapping().GetValueAsSeq("fileNames").size(), 2u);
    EXPECT_EQ(game->GetOptions()->GetFilesToDownload().size(), 2u);

    // After arrival the name may be asked again.
    game->ProcessReceiveFiles(files({{"packs/de.yaml", "hallo: welt"}}).get());
    // The delivery took packs/de.yaml off the waiting list, so this request goes out as the second
    // message. Without that it would be dropped like the repeated one above.
    game->SendAskFile("packs/de.yaml");
    EXPECT_EQ(game->sent.size(), 2u);
}

// Every file the server sends is stored, asked for or not, unless its name
// leaves the download folder or a file of that name exists on any drive.
TEST_F(GameServices, ReceivedFilesAreCheckedAndWrittenWhole) {
    // All but unasked.txt are requested, so the refusals further down come from the names or from
    // existing files and not from a missing request.
    game->SendAskFiles({"packs/de.yaml", "../escape.txt", "/etc/abs.txt", "c:evil.txt", "keep.txt", "packs/shipped.yaml"});
    writeHost("ram/keep.txt", "old");
    writeHost("rom/packs/shipped.yaml", "shipped");
    game->ProcessReceiveFiles(files({{"packs/de.yaml", "hallo: welt"},
                                     {"unasked.txt", "surprise"},
                                     {"../escape.txt", "x"},
                                     {"/etc/abs.txt", "x"},
                                     {"c:evil.txt", "x"},
                                     {"keep.txt", "new"},
                                     {"packs/shipped.yaml", "downloaded"}})
                                  .get());
    EXPECT_EQ(readHost("ram/packs/de.yaml"), "hallo: welt");
    // No temporary file may stay beside the finished one.
    EXPECT_FALSE(hostExists("ram/packs/de.yaml.tmp"));
    EXPECT_EQ(readHost("ram/unasked.txt"), "surprise");
    // Looked for beside the ram folder, which is where "../" would lead from the download folder.
    EXPECT_FALSE(hostExists("escape.txt"));
    EXPECT_FALSE(hostExists("ram/c:evil.txt"));
    EXPECT_EQ(readHost("ram/keep.txt"), "old"); // existing files are kept
    EXPECT_FALSE(hostExists("ram/packs/shipped.yaml")) << "a file shipped on rom:// is not shadowed";
    EXPECT_EQ(readHost("rom/packs/shipped.yaml"), "shipped");
    // FileReceived runs only for files that were really written: two of the seven, in the order of
    // delivery.
    EXPECT_EQ(game->received, (std::vector<std::string>{"packs/de.yaml", "unasked.txt"}));
    // Refused and skipped names leave the waiting list too.
    EXPECT_TRUE(game->GetRequestedFiles().empty());
    EXPECT_TRUE(game->GetOptions()->GetFilesToDownload().empty());
}

// The server's answer carries the list as the message's data, a sequence.
TEST_F(GameServices, AReceiveFilesMessageWritesItsFiles) {
    game->SendAskFiles({"packs/de.yaml"});
    Ptr<NetMessageConfig> message(new NetMessageConfig());
    message->SetQuery("receive_files");
    message->SetData(files({{"packs/de.yaml", "hallo: welt"}}).get());
    // False means that the message is not consumed, though its files have been written by then.
    // The return value says nothing about whether a handler ran.
    EXPECT_FALSE(game->ProcessNetMessage(*message));
    EXPECT_EQ(readHost("ram/packs/de.yaml"), "hallo: welt");
    EXPECT_EQ(game->received, (std::vector<std::string>{"packs/de.yaml"}));
    EXPECT_TRUE(game->GetRequestedFiles().empty());
}

// The consumed flag is separate from the handling: user_online_games_info returns false and still
// reaches its handler, as the count after the loop shows. The messages carry no data, so a handler
// must also cope with a query on its own.
TEST_F(GameServices, ConfigQueriesAreDispatchedAndConsumedByTable) {
    struct Case {
        const char* query;
        bool consumed;
    } cases[] = {
        {"test", true},
        {"server_lobby_info", true},
        {"server_lobby_info_batch", true},
        {"user_online_games_info", false},
        {"playmate_left_session_notification", true},
        {"url_news_data", true},
        {"notification_user_replaced_with_ai", true},
        {"server_defined_message", true},
        {"server_defined_error", true},
        {"receive_files", false},
        {"something_else", false},
        {"", false},
    };
    for (const Case& c : cases) {
        Ptr<NetMessageConfig> message(new NetMessageConfig());
        // For the empty case SetQuery is not called, so the message keeps the query it was created
        // with.
        if (*c.query)
            message->SetQuery(c.query);
        EXPECT_EQ(game->ProcessNetMessage(*message), c.consumed) << c.query;
    }
    EXPECT_EQ(game->gamesInfo, 1);
    EXPECT_EQ(game->lobby, (std::vector<bool>{false, true}));
    // A message that is not a config message has no query to look up and is left unconsumed.
    NetMessageObject other;
    EXPECT_FALSE(game->ProcessNetMessage(other));
}

TEST_F(GameServices, RendererChoiceChangesOneKeyOfTheSettings) {
    // RendererType stands in two sections. Only the one under [S3E] may change, and the other
    // lines must keep their text and order.
    writeHost("ram/s3e.icf", "[S3E]\nMemSize=8000000\nRendererType=OpenGL\nSysAppVersion=1.2\n[GAME]\nRendererType=keep\n");
    ASSERT_TRUE(game->ChangeRendererAfterRestart(OSKEL_RENDERER_VULKAN));
    EXPECT_EQ(readHost("ram/s3e.icf"),
              "[S3E]\nMemSize=8000000\nRendererType=Vulkan\nSysAppVersion=1.2\n[GAME]\nRendererType=keep\n");

    writeHost("ram/s3e.icf", "[GAME]\nX=1\n");
    ASSERT_TRUE(game->ChangeRendererAfterRestart(OSKEL_RENDERER_AGC)); // a type without a name
    // When the section is missing it is added at the end, after the existing lines. The key is
    // written with an empty value when the type has no name.
    EXPECT_EQ(readHost("ram/s3e.icf"), "[GAME]\nX=1\n[S3E]\nRendererType=\n");

    // With no settings file at all the call must still succeed and create one that holds just the
    // section and the key.
    std::filesystem::remove(root / "ram" / "s3e.icf");
    ASSERT_TRUE(game->ChangeRendererAfterRestart(OSKEL_RENDERER_OPENGL));
    EXPECT_EQ(readHost("ram/s3e.icf"), "[S3E]\nRendererType=OpenGL\n");
}

} // namespace
