// The profile's statistics store: the stored-file layout, the queue read
// back from the folder, uploads to a loopback HTTPS server with their
// answers, the send clock, files that cannot be sent, and the custom game
// records.
#include "BraskHttpManager.h"
#include "BraskUtilsData.h"
#include "StatsWorld.h"
#include "VURNGameSession.h"
#include "VURNPlayer.h"
#include "VURNSessionConfig.h"
#include "netlib.h"
#include "support/HttpTestServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>

using namespace netlibtest;

namespace {

// Logs of finished games are stored as numbered files, queued, and posted by an uploader to a
// loopback HTTPS server, whose answer decides whether a file stays. The fixture signs in, points
// the upload address at that server and drives two things by hand: the uploader's clock through
// Update and the network through the HTTP manager's update. Custom game records travel with their
// stored game or alone, and carry their own uploaded mark. Tests look at the files on disk, the
// forms the server received and the uploader's queue; the last one checks a record without any
// network.
const char* const kLog = "START;1;2;0;0\nPLAYER;0\nROW1;CA;CB;CC;CD;CE\n";

// Returns the unpacked text, or a marker that can never equal a log, so a bad stream shows up as a
// failed comparison.
std::string Inflate(const std::string& stream) {
    char* out = nullptr;
    unsigned int size = 0;
    if (!Brask::Utils::UncompressString(stream.data(), unsigned(stream.size()), &out, &size))
        return "<not a zlib stream>";
    // The size is passed on so that zero bytes would survive, and the text is copied before the
    // buffer, which the caller owns, is freed.
    std::string text(out, size);
    std::free(out);
    return text;
}

// The fields of an url-encoded form.
std::map<std::string, std::string> Form(const std::string& body) {
    // Splitting comes before decoding, so an encoded "&" or "=" stays inside its value. For
    // example "a=1%2B2&b=x+y" gives a = "1+2" and b = "x y". Names are taken as they stand, and a
    // repeated name keeps its last value.
    std::map<std::string, std::string> fields;
    size_t start = 0;
    while (start < body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string::npos)
            end = body.size();
        const std::string pair = body.substr(start, end - start);
        const size_t eq = pair.find('=');
        std::string value;
        const std::string coded = pair.substr(eq + 1);
        for (size_t i = 0; i < coded.size(); ++i) {
            // A plus sign means a space in a form. Base64 text uses plus as a digit, so the log
            // comes through intact only if the sender wrote it as %2B.
            if (coded[i] == '+')
                value += ' ';
            else if (coded[i] == '%' && i + 2 < coded.size()) {
                // Both hex digits must be present. A percent sign too near the end falls through
                // to the last branch and is kept as it is.
                value += char(std::strtol(coded.substr(i + 1, 2).c_str(), nullptr, 16));
                i += 2;
            } else
                value += coded[i];
        }
        fields[pair.substr(0, eq)] = value;
        start = end + 1;
    }
    return fields;
}

// Provides a signed-in, connected game whose uploads end at a local server with a chosen status.
// Tests that need files or records on disk write them before they first use the uploader, because
// nothing here makes it read the folder again.
class StatsUpload : public StatsTest::World {
protected:
    void SetUp() override {
        StatsTest::World::SetUp();
        ASSERT_EQ(qorhttp_set_extra_root_certificates(ca.certPem().c_str()), 0);
        Brask::HttpManager::CreateInstance();
        cert = ca.issue("IP:127.0.0.1");
        // The status is read anew for each answer, so a test can change it between two ticks. It
        // is atomic because the handler need not run on the test's thread.
        server = std::make_unique<HttpTestServer>(
            [this](const Request&, TestConnection&) { return makeResponse(status.load(), "ok"); }, &cert);
        game->GetConfig()->AsMapping().Set(VURN::StatsUploader::HTTP_API,
                                           Brask::String(server->url("/game_statistics2.php").c_str()));
        // Uploads need both an open connection and an online account; two tests below each take
        // one of them away.
        Game().Connect();
        SignInOnline();
    }
    void TearDown() override {
        // Replacing the uploader takes a request still under way off the queue. This has to happen
        // while the HTTP manager exists, and before the server that would answer is gone.
        game->RecreatStatsUploader();
        server.reset();
        Brask::HttpManager::DestroyInstance();
        qorhttp_set_extra_root_certificates(nullptr);
        StatsTest::World::TearDown();
    }
    // Frames of the HTTP queue until nothing is under way (or 20 s pass).
    void Settle() {
        // The limit keeps a lost answer from hanging the run. Settle reports nothing when time
        // runs out; the checks that follow it fail instead.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!Uploader().IsPossibleToDelete() && std::chrono::steady_clock::now() < end) {
            // Answers are handled inside update, so without this call the uploader would stay busy
            // until the limit.
            Brask::HttpManager::GetInstance()->update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // One tick of the clock past the interval, then the answer.
    void Tick() {
        // The clock has to pass 2000 ms, and exactly 2000 is not enough. One tick sends one
        // request at most.
        Uploader().Update(2001);
        Settle();
    }
    std::vector<std::map<std::string, std::string>> Forms() {
        std::vector<std::map<std::string, std::string>> forms;
        for (const SeenRequest& seen : server->seen())
            forms.push_back(Form(seen.body));
        return forms;
    }
    // Builds a stored file by hand, independently of StoreLog. The session id takes 8 bytes,
    // lowest first, so 258 (0x0102) starts with 02 01. Only an id of 0 is followed by the record
    // id, as a 4-byte length and its characters.
    std::string Stored(int64_t sessionId, const std::string& customId, const std::string& data) {
        std::string bytes;
        // The cast makes the shift work on an unsigned value, so the bytes are well defined for a
        // negative id too.
        for (int i = 0; i < 8; ++i)
            bytes.push_back(char((uint64_t(sessionId) >> (8 * i)) & 0xff));
        if (sessionId == 0) {
            for (int i = 0; i < 4; ++i)
                bytes.push_back(char((customId.size() >> (8 * i)) & 0xff));
            bytes += customId;
        }
        return bytes + data;
    }
    // A record file in YAML form with one record per id given.
    void WriteRecords(const std::string& yaml) { WriteHost("stats/custom/conf.yaml", yaml); }

    // The server is given a pointer to cert and a handler that reads status. Members are destroyed
    // in reverse order, so declaring the server last makes it go before both.
    TestAuthority ca;
    KeyAndCert cert;
    std::atomic<unsigned> status{200};
    std::unique_ptr<HttpTestServer> server;
};

TEST_F(StatsUpload, StoredFilesHoldTheSessionOrRecordIdThenTheCompressedLog) {
    struct Case {
        int64_t sessionId;
        const char* customId;
        std::string header;
    } cases[] = {
        {258, "", std::string("\x02\x01\0\0\0\0\0\0", 8)},
        {815, "", std::string("\x2f\x03\0\0\0\0\0\0", 8)},
        {0, "12", std::string("\0\0\0\0\0\0\0\0\x02\0\0\0" "12", 14)},
        {0, "7", std::string("\0\0\0\0\0\0\0\0\x01\0\0\0" "7", 13)},
    };
    int number = 0;
    for (const Case& c : cases) {
        ASSERT_TRUE(Uploader().StoreLog(c.sessionId, c.customId, kLog));
        // Numbering starts at 1 in an empty folder and rises by one with each stored log.
        const std::string bytes = ReadHost("stats/stored/" + std::to_string(++number));
        ASSERT_GE(bytes.size(), c.header.size()) << c.sessionId;
        EXPECT_EQ(bytes.substr(0, c.header.size()), c.header) << c.sessionId << " " << c.customId;
        EXPECT_EQ(Inflate(bytes.substr(c.header.size())), kLog);
    }
    EXPECT_EQ(Uploader().GetQueue().size(), 4u);
    EXPECT_FALSE(HostHas("stats/stored/1.tmp")) << "written through a temporary name";
}

TEST_F(StatsUpload, AnOnlineGameIsStoredUnderItsSessionId) {
    Brask::Ptr<VURN::SessionConfig> config(new VURN::SessionConfig());
    config->gameType = VURN::GameSession::GTMultiPlayer;
    Brask::Ptr<VURN::GameSession> session(new VURN::GameSession(game.get()));
    session->StartFromConfig(config);
    // The id must be set before storing, as it becomes the file's first 8 bytes.
    session->SetSessionId(258);
    Uploader().StoreStat(session.get(), {}, kLog);
    EXPECT_EQ(ReadHost("stats/stored/1").substr(0, 8), std::string("\x02\x01\0\0\0\0\0\0", 8));

    // The session id is still 258, so it is the game type that keeps this log from being stored,
    // not a missing id.
    config->gameType = VURN::GameSession::GTSinglePlayer;
    Uploader().StoreStat(session.get(), {}, kLog);
    EXPECT_FALSE(HostHas("stats/stored/2")) << "a single-player game without a running record is not stored";
}

// "09" and "3abc" could pass for 9 and 3 in a lenient number parser, and "09" would then clash
// with the real "9". Zero and negative numbers are not file numbers either.
TEST_F(StatsUpload, OnlyCanonicalNumbersAreQueuedInNumberOrder) {
    for (const char* name : {"9", "4", "notes", "09", "3abc", "0", "-2"})
        WriteHost(std::string("stats/stored/") + name, Stored(5, "", "x"));
    std::vector<int> queued;
    for (const VURN::StatsUploader::QueueItem& item : Uploader().GetQueue())
        queued.push_back(item.number);
    EXPECT_EQ(queued, (std::vector<int>{4, 9}));
    // The next number follows the highest one queued, 9 + 1 = 10. The gaps at 1 to 3 and 5 to 8
    // are not filled.
    ASSERT_TRUE(Uploader().StoreLog(5, "", kLog));
    EXPECT_TRUE(HostHas("stats/stored/10"));
}

TEST_F(StatsUpload, AnOnlineGameIsPostedWithItsSessionAndTheLogAsBase64) {
    ASSERT_TRUE(Uploader().StoreLog(258, "", kLog));
    // Read before the tick, because the accepted upload deletes the file. The 8 bytes skipped are
    // the session id, which travels in its own field and not in the data.
    const std::string stream = ReadHost("stats/stored/1").substr(8);
    Tick();
    const auto forms = Forms();
    ASSERT_EQ(forms.size(), 1u);
    const auto& form = forms[0];
    EXPECT_EQ(form.at("userID"), "77");
    EXPECT_EQ(form.at("gameID"), "2");
    EXPECT_EQ(form.at("sessionID"), "258");
    EXPECT_EQ(form.count("singleConfig"), 0u);
    EXPECT_EQ(form.count("server"), 0u) << "the first account server is not named";
    const Brask::String decoded = Brask::String(form.at("data").c_str()).Base64Decode(Brask::String::BASE64_STANDARD);
    // Compressed bytes may contain zeros, so the comparison goes by length and not up to the first
    // zero.
    EXPECT_EQ(std::string(decoded.c_str(), decoded.getLength()), stream);
    EXPECT_EQ(server->seen()[0].target, "/game_statistics2.php");
}

TEST_F(StatsUpload, AnswersDecideWhetherTheFileGoesAndRetriesFollowTheClock) {
    struct Case {
        unsigned status;
        bool kept;
    } cases[] = {{200, false}, {500, true}, {404, true}};
    for (const Case& c : cases) {
        // A new uploader gives each case a fresh clock. The case before ended with its file
        // accepted, so the queue starts empty as well.
        game->RecreatStatsUploader();
        status = c.status;
        // The server keeps the requests of earlier cases, so each case counts from here.
        const size_t before = server->seen().size();
        ASSERT_TRUE(Uploader().StoreLog(31, "", kLog));
        const std::string file = "stats/stored/" + std::to_string(Uploader().GetLastStoredNumber());
        Tick();
        EXPECT_EQ(server->seen().size(), before + 1) << c.status;
        EXPECT_EQ(HostHas(file), c.kept) << c.status;
        EXPECT_EQ(Uploader().GetQueue().size(), c.kept ? 1u : 0u) << c.status;
        if (!c.kept)
            continue;
        // The clock starts again after a send. 2000 ms are not past the interval, and the single
        // millisecond added below makes it 2001, which sends. The status is still the failing one
        // then, so the file is there for the last tick.
        Uploader().Update(2000);
        Settle();
        EXPECT_EQ(server->seen().size(), before + 1) << "exactly 2000 ms does not send";
        Uploader().Update(1);
        Settle();
        EXPECT_EQ(server->seen().size(), before + 2) << "sent again on the first tick past 2000 ms";
        status = 200;
        Tick();
        EXPECT_FALSE(HostHas(file));
    }
}

TEST_F(StatsUpload, WithoutAnAccountNothingIsSentAndFilesAccumulate) {
    // The connection stays open; only the account is missing. Five ticks after each log show that
    // waiting longer changes nothing and that no file is dropped or moved aside.
    profile->onlineAccount = nullptr;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Uploader().StoreLog(40 + i, "", kLog));
        for (int t = 0; t < 5; ++t)
            Tick();
    }
    EXPECT_TRUE(server->seen().empty());
    EXPECT_EQ(Uploader().GetQueue().size(), 3u);
    for (const char* name : {"1", "2", "3"})
        EXPECT_TRUE(HostHas(std::string("stats/stored/") + name));
}

TEST_F(StatsUpload, ACustomGameGoesWithItsRecordAndTheRecordFollowsAlone) {
    // The record is finished but not yet uploaded, so it is waiting to be sent in its own right
    // besides going along with the stored game.
    WriteRecords("- {digi_rules: true, cardSet: 1, players: [user, '0'], id: 12, running: false,"
                 " result: [[0, '40'], [1, '38']]}\n");
    ASSERT_TRUE(Uploader().StoreLog(0, "12", kLog));
    Tick();
    ASSERT_EQ(Forms().size(), 1u);
    // A copy, not a reference: Forms returns a temporary vector that is gone after this statement.
    const auto form = Forms()[0];
    EXPECT_EQ(form.at("sessionID"), "singleplayer");
    Brask::Ptr<Brask::Config> record = Brask::Config::LoadFromJsonString(form.at("singleConfig").c_str());
    ASSERT_TRUE(record && record->IsMap()) << form.at("singleConfig");
    EXPECT_EQ(record->AsMapping().GetValueAsInt("id", 0), 12);
    EXPECT_FALSE(HostHas("stats/stored/1"));
    ASSERT_NE(Uploader().GetCustomGameStatByID(12), nullptr);
    EXPECT_FALSE(Uploader().GetCustomGameStatByID(12)->IsUploaded()) << "the game's upload does not mark it";
    // With the stored game gone from the queue, the next tick turns to the waiting record. Only
    // the acceptance of this second request marks it as uploaded.
    Tick();
    ASSERT_EQ(Forms().size(), 2u) << "the record follows alone";
    EXPECT_EQ(Forms()[1].at("sessionID"), "singleplayer");
    EXPECT_EQ(Forms()[1].count("data"), 0u);
    Brask::Ptr<Brask::Config> alone = Brask::Config::LoadFromJsonString(Forms()[1].at("singleConfig").c_str());
    ASSERT_TRUE(alone && alone->IsMap());
    EXPECT_EQ(alone->AsMapping().GetValueAsInt("id", 0), 12);
    EXPECT_TRUE(Uploader().GetCustomGameStatByID(12)->IsUploaded());
    for (int t = 0; t < 3; ++t)
        Tick();
    EXPECT_EQ(server->seen().size(), 2u) << "then nothing more";

    // The new uploader knows only what is on disk, so the mark must have been saved when the
    // answer came.
    game->RecreatStatsUploader();
    ASSERT_NE(Uploader().GetCustomGameStatByID(12), nullptr);
    EXPECT_TRUE(Uploader().GetCustomGameStatByID(12)->IsUploaded()) << "saved with the profile";
}

TEST_F(StatsUpload, ARecordWithoutAStoredGameIsSentAloneUntilAccepted) {
    // Neither record has a result. Record 4 is over and therefore waits to be sent; record 3 is
    // still running and must not go out.
    WriteRecords("- {digi_rules: false, cardSet: 0, players: [user, '2'], id: 3, running: true}\n"
                 "- {digi_rules: false, cardSet: 0, players: [user, '1'], id: 4, running: false}\n");
    status = 500;
    Tick(); // the clock runs only while a record waits
    ASSERT_EQ(Forms().size(), 1u);
    EXPECT_EQ(Forms()[0].at("sessionID"), "singleplayer");
    EXPECT_EQ(Forms()[0].count("data"), 0u);
    Brask::Ptr<Brask::Config> sent = Brask::Config::LoadFromJsonString(Forms()[0].at("singleConfig").c_str());
    ASSERT_TRUE(sent && sent->IsMap());
    EXPECT_EQ(sent->AsMapping().GetValueAsInt("id", 0), 4) << "the cancelled one, not the running one";
    EXPECT_FALSE(Uploader().GetCustomGameStatByID(4)->IsUploaded());
    status = 200;
    Tick();
    EXPECT_EQ(server->seen().size(), 2u);
    EXPECT_TRUE(Uploader().GetCustomGameStatByID(4)->IsUploaded());
    Tick();
    EXPECT_EQ(server->seen().size(), 2u) << "nothing waits any more";
}

// A stored game sent while a record is under way takes over: the record's
// answer, even a 200, leaves it waiting, and it goes again on a later tick.
TEST_F(StatsUpload, AStoredGameSentWhileARecordIsUnderWayLeavesTheRecordWaiting) {
    WriteRecords("- {digi_rules: false, cardSet: 0, players: [user, '1'], id: 4, running: false}\n");
    // No Settle here: the request has to be still open when the next log is stored.
    Uploader().Update(2001);
    EXPECT_FALSE(Uploader().IsPossibleToDelete()) << "the record is being sent";
    ASSERT_TRUE(Uploader().StoreLog(31, "", kLog));
    Uploader().Update(2001);
    ASSERT_EQ(Brask::HttpManager::GetInstance()->GetQueuedCount(), 2u) << "the stored game went beside the record";
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Settle would stop as soon as the uploader itself is idle. This loop waits for the manager's
    // queue to empty, so both answers have arrived before anything is checked.
    while (Brask::HttpManager::GetInstance()->GetQueuedCount() > 0 && std::chrono::steady_clock::now() < end) {
        Brask::HttpManager::GetInstance()->update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(server->seen().size(), 2u);
    EXPECT_FALSE(HostHas("stats/stored/1")) << "the stored game was accepted";
    EXPECT_TRUE(Uploader().IsPossibleToDelete());
    EXPECT_FALSE(Uploader().GetCustomGameStatByID(4)->IsUploaded()) << "the record's answer changed nothing";
    Tick();
    ASSERT_EQ(Forms().size(), 3u) << "the record goes again";
    EXPECT_EQ(Forms()[2].count("data"), 0u);
    EXPECT_TRUE(Uploader().GetCustomGameStatByID(4)->IsUploaded());
}

// Only a client with its connection up sends.
TEST_F(StatsUpload, UploadsGoOnlyOverAnOpenConnection) {
    Game().Connect(false);
    ASSERT_TRUE(Uploader().StoreLog(9, "", kLog));
    Tick();
    EXPECT_TRUE(server->seen().empty()) << "connected in name only: no socket";
    Game().Connect(true);
    // The file refused a moment ago is still queued, so opening the connection and one more tick
    // are enough to send it.
    Tick();
    EXPECT_EQ(server->seen().size(), 1u);
    EXPECT_TRUE(Uploader().GetQueue().empty());
}

// The uploads are answered in order with the other first-in-first-out
// requests (the account's).
TEST_F(StatsUpload, UploadsAreAnsweredInOrderWithTheOtherOrderedRequests) {
    ASSERT_TRUE(Uploader().StoreLog(9, "", kLog));
    Uploader().Update(2001);
    // Both conditions stop the test at once: front() on an empty queue is undefined, and the
    // request is only looked at while one is under way.
    ASSERT_EQ(Uploader().GetQueue().size(), 1u);
    ASSERT_TRUE(Uploader().GetQueue().front().inFlight);
    EXPECT_TRUE(Uploader().GetQueue().front().request->fifo);
}

TEST_F(StatsUpload, FilesThatCannotBeSentMoveAsideAndNeverBlockTheQueue) {
    // The record makes file 3 name something that exists, so that file fails for its missing data
    // alone. Being marked as uploaded, it is not sent by itself either, which leaves file 6 as the
    // only request.
    WriteRecords("- {players: [user, '0'], id: 5, running: false, uploaded: true}\n");
    const struct {
        const char* name;
        std::string bytes;
    } bad[] = {
        {"1", std::string("\x05\0\0", 3)},           // shorter than the header
        {"2", Stored(0, "99", "zzz")},                // names no record
        {"3", Stored(0, "5", "")},                    // holds no statistics
        {"4", Stored(0, "", "").substr(0, 10)},       // length cut short
        {"5", std::string("\0\0\0\0\0\0\0\0\xff\xff\0\0" "5", 13)}, // length beyond the file
    };
    for (const auto& file : bad)
        WriteHost(std::string("stats/stored/") + file.name, file.bytes);
    WriteHost("stats/stored/6", Stored(66, "", "good"));
    // One tick is enough: all five files are set aside and the sixth is sent in the same pass, so
    // a bad file costs no waiting time.
    Tick();
    ASSERT_EQ(Forms().size(), 1u);
    EXPECT_EQ(Forms()[0].at("sessionID"), "66");
    for (const auto& file : bad) {
        EXPECT_FALSE(HostHas(std::string("stats/stored/") + file.name)) << file.name;
        // The files are moved with their content unchanged.
        EXPECT_EQ(ReadHost(std::string("stats/stored/bad/") + file.name), file.bytes) << file.name;
    }
    EXPECT_TRUE(Uploader().GetQueue().empty());
}

TEST_F(StatsUpload, AnUploaderGoingAwayTakesItsRequestOffTheQueue) {
    ASSERT_TRUE(Uploader().StoreLog(9, "", kLog));
    Uploader().Update(2001);
    // The request is open, because Update was called without letting the HTTP queue run. Replacing
    // the uploader at this point is what puts the withdrawal to the test.
    EXPECT_FALSE(Uploader().IsPossibleToDelete());
    EXPECT_EQ(Brask::HttpManager::GetInstance()->GetQueuedCount(), 1u);
    game->RecreatStatsUploader();
    EXPECT_EQ(Brask::HttpManager::GetInstance()->GetQueuedCount(), 0u);
    for (int i = 0; i < 50; ++i)
        Brask::HttpManager::GetInstance()->update(); // no answer reaches the old one
    // No answer came, so the file was never deleted and its number is queued anew.
    EXPECT_EQ(Uploader().GetQueue().size(), 1u) << "the new uploader finds the file again";
}

TEST_F(StatsUpload, AProfileChangeReplacesTheUploaderOnceNothingIsUnderWay) {
    ASSERT_TRUE(Uploader().StoreLog(9, "", kLog));
    Uploader().Update(2001);
    VURN::StatsUploader* busy = game->GetStatsUploader();
    game->OnProfileChanged(profile);
    // A profile change only asks for a new uploader, and the game's update carries it out. A busy
    // one is kept so that its answer can still decide about the file.
    game->update(1);
    EXPECT_EQ(game->GetStatsUploader(), busy) << "kept while its upload is under way";
    Settle();
    game->update(1);
    // The flag is checked and not the pointer, since a new uploader could be given the address of
    // the old one.
    EXPECT_FALSE(game->IsStatsUploaderRecreateRequested());
}

// The frame of a profile change replaces an idle uploader before the clock
// runs, so the send of that frame is the new uploader's.
TEST_F(StatsUpload, TheFrameOfAProfileChangeReplacesTheUploaderBeforeItSends) {
    ASSERT_TRUE(Uploader().StoreLog(9, "", kLog));
    ASSERT_TRUE(Uploader().IsPossibleToDelete());
    profile->offlineMode = true; // the connection stays as it is
    game->OnProfileChanged(profile);
    // If the old uploader's clock ran first, it would send, become busy and put off its own
    // replacement. The request flag would then still be set after this frame.
    game->update(2001);
    EXPECT_FALSE(game->IsStatsUploaderRecreateRequested()) << "replaced in this frame";
    EXPECT_FALSE(Uploader().IsPossibleToDelete()) << "the new uploader sent in the same frame";
    Settle();
    ASSERT_EQ(Forms().size(), 1u);
    EXPECT_EQ(Forms()[0].at("sessionID"), "9");
}

TEST_F(StatsUpload, AnUnreadableRecordFileIsKeptAsideAndTheListStartsEmpty) {
    WriteHost("stats/custom/conf.v2", "not a configuration");
    // The damaged file has been renamed by the time this returns, which is why the copy can be
    // read before anything is saved.
    EXPECT_TRUE(Uploader().GetCustomGameStats().empty());
    EXPECT_EQ(ReadHost("stats/custom/conf.bad.v2"), "not a configuration") << "not written over by the next save";
    // Saving the empty list writes a new file under the usual name, and the damaged content
    // remains in the one set aside.
    EXPECT_TRUE(Uploader().SaveCustomStatsConfig());
    EXPECT_NE(ReadHost("stats/custom/conf.v2"), "not a configuration");
}

// ---- records ------------------------------------------------------------------

TEST(CustomGameStat, ResultsResignationAndTheSavedMappingAgree) {
    // Resigning puts "resign" at the user's own position and -1 at every other. Adding a result
    // twice for one player keeps the later value, 41 instead of 40. In the last case the word
    // "resigned" is merely a result value, so the game does not count as resigned by the user.
    struct Case {
        std::vector<const char*> players;
        bool resign;
        std::vector<std::pair<int, const char*>> added;
        std::map<int, std::string> results;
    } cases[] = {
        {{"user", "2", "0"}, true, {}, {{0, "resign"}, {1, "-1"}, {2, "-1"}}},
        {{"user", "1"}, false, {{0, "40"}, {1, "38"}, {0, "41"}}, {{0, "41"}, {1, "38"}}},
        {{"3", "user", "unknown"}, false, {{1, "resigned"}}, {{1, "resigned"}}},
    };
    for (const Case& c : cases) {
        VURN::CustomGameStat record;
        record.SetID(7);
        // Each case then adds a result or resigns, and either one ends the running state checked
        // below.
        record.SetRunning();
        for (const char* player : c.players)
            record.AddPlayer(player);
        for (const auto& [key, value] : c.added)
            record.AddResult(key, value);
        if (c.resign)
            record.ResignGame();
        // A second record is built from the first one's saved form. Running the same checks on
        // both shows that nothing is lost between saving and reading.
        VURN::CustomGameStat reread(record.GetConfig());
        for (const VURN::CustomGameStat* each : {&record, &reread}) {
            // Copied into a map of plain strings, so the comparison does not depend on the
            // record's own container or string type.
            std::map<int, std::string> results;
            for (const auto& [key, value] : each->GetResults())
                results[key] = value.c_str();
            EXPECT_EQ(results, c.results) << c.players.size();
            EXPECT_FALSE(each->IsRunning());
            EXPECT_EQ(each->IsResigned(), c.resign);
            EXPECT_EQ(each->GetPlayers().size(), c.players.size());
            EXPECT_EQ(each->GetID(), 7);
        }
        EXPECT_EQ(record.GetConfig()->HasKey("resigned"), c.resign) << "present only after a resignation";
        EXPECT_FALSE(record.GetConfig()->HasKey("uploaded"));
    }
}

} // namespace
