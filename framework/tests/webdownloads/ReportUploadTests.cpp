// The saved-files report against the test server's report form: what the
// form carries, the profiles archive as standard Base64, and two reports in
// a row telling their outcomes in the order they were sent, also when the
// second is answered first.
#include "BraskSavedFilesUploader.h"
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
    EXPECT_FALSE(hostExists("ram/dataram.zip")) << "the archive goes once sent";

    std::string form;
    for (const std::string& body : BodiesBelow("/report"))
        if (body.find("gameID=" + gameId + "&") != std::string::npos)
            form = body;
    EXPECT_EQ(form.rfind("info=", 0), 0u);
    EXPECT_NE(form.find("%0Aabc&gameID=" + gameId + "&data=UEsD"), std::string::npos) << "a zip in standard Base64: " << form;
}
