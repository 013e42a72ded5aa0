// The saved-files report against the test server's report form: what the
// form carries, the profiles archive as standard Base64, and two reports in
// a row telling their outcomes in the order they were sent, also when the
// second is answered first.
#include "BraskFile.h"
#include "BraskSavedFilesUploader.h"
#include "BraskUtils.h"
#include "WebTestSupport.h"

using namespace WebTest;

namespace {

struct Outcomes {
    void On(bool success) { seen.push_back(success); }
    std::vector<bool> seen;
};

using ReportUpload = WebTestBase;

} // namespace

TEST_F(ReportUpload, TwoReportsTellTheirOutcomesInTheOrderSent) {
    const std::string gameId = TestServerClient::UniqueUser("g");
    writeHost("ram/profiles/p1/save.events", std::string("\xff\xfe\0?", 4));
    // The first report is answered after a second, the second refused at once.
    Brask::SavedFilesUploader slow, fast;
    Outcomes outcomes;
    slow.url = Url("/delay/1").c_str();
    fast.url = Url("/report").c_str();
    fast.info = "abc";
    fast.gameID = gameId.c_str();
    for (Brask::SavedFilesUploader* uploader : {&slow, &fast})
        uploader->completionDelegate = Brask::SavedFilesUploader::Completion(&outcomes, &Outcomes::On);
    ASSERT_EQ(Command("web_fail", "\"path\":\"/report\",\"status\":500,\"times\":1").status, 200);
    ASSERT_TRUE(slow.Upload());
    ASSERT_TRUE(fast.Upload());
    ASSERT_TRUE(RunUntil([&] { return outcomes.seen.size() == 2; }));
    EXPECT_EQ(outcomes.seen, (std::vector<bool>{true, false}));
    EXPECT_TRUE(hostExists("ram/dataram.zip")) << "the archive stays until the next report replaces it";

    std::string form;
    for (const std::string& body : BodiesBelow("/report"))
        if (body.find("gameID=" + gameId + "&") != std::string::npos)
            form = body;
    const std::string device = Brask::Utils::GetDeviceUniqueID().c_str();
    ASSERT_FALSE(device.empty());
    EXPECT_EQ(form.rfind("info=" + device + "%0A", 0), 0u) << "the device id opens the info field: " << form;
    EXPECT_NE(form.find("%0Aabc&gameID=" + gameId + "&data=UEsD"), std::string::npos) << "a zip in standard Base64: " << form;
}

// "info" is the device id, the date line and the text; the archive goes
// whole (also an empty one) and is named below the profiles folder.
TEST_F(ReportUpload, TheInfoFieldAndTheArchiveAreSentAsTheyAre) {
    Brask::SavedFilesUploader uploader;
    uploader.info = "abc";
    const std::string device = Brask::Utils::GetDeviceUniqueID().c_str();
    const std::string field = uploader.CreateInfoField().c_str();
    ASSERT_EQ(field.size(), device.size() + 1 + 24 + 1 + 3) << field;
    EXPECT_EQ(field.substr(0, device.size() + 1), device + "\n");
    EXPECT_EQ(field.substr(device.size() + 1 + 24), "\nabc");
    EXPECT_EQ(field[device.size() + 1 + 3], ' ') << "three-letter weekday, then a blank: " << field;

    writeHost("ram/profiles/p1/save.events", "events");
    ASSERT_TRUE(uploader.CreateFileList());
    Brask::File zip;
    ASSERT_TRUE(zip.open(Brask::SavedFilesUploader::ARCHIVE, "rb", true));
    std::string bytes(size_t(zip.getFileSize()), '\0');
    zip.read(bytes.data(), int(bytes.size()));
    zip.close();
    EXPECT_NE(bytes.find("p1/save.events"), std::string::npos);
    EXPECT_EQ(bytes.find("ram:"), std::string::npos) << "entries without the folder's drive";

    // An empty archive still goes as an (empty) "data" field.
    Brask::File empty;
    ASSERT_TRUE(empty.open(Brask::SavedFilesUploader::ARCHIVE, "wb", true));
    empty.close();
    uploader.url = Url("/report").c_str();
    uploader.gameID = TestServerClient::UniqueUser("e").c_str();
    ASSERT_TRUE(uploader.SendFiles());
    ASSERT_TRUE(RunUntil([&] {
        for (const std::string& body : BodiesBelow("/report"))
            if (body.find("gameID=" + std::string(uploader.gameID.c_str())) != std::string::npos)
                return true;
        return false;
    }));
    std::string form;
    for (const std::string& body : BodiesBelow("/report"))
        if (body.find("gameID=" + std::string(uploader.gameID.c_str())) != std::string::npos)
            form = body;
    EXPECT_NE(form.find("&data="), std::string::npos) << form;
}
