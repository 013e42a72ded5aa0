// The crash report screen: its text field, what each button does, Delete
// going through every listed file, and Send through the report uploader,
// which closes the screen only once the report arrived and shows a failed
// upload.
#include "ReportWorld.h"

#include "BraskFile.h"
#include "BraskResourceManager.h"
#include "QORUIInputBox.h"
#include "QORButton.h"
#include "QORCrashReportScene.h"

#include <fstream>
#include <string>
#include <vector>

using namespace DevToolsTest;
using QOR::CrashReportScene;

namespace {

// Keeps its own reference to the screen, so a test can still read its state after a button has
// taken it off the scene stack.
class CrashReportWorld : public BugReportWorld {
protected:
    // The screen over the running main menu, as the game would push it.
    CrashReportScene& Push(Brask::SavedFilesUploader* uploader, std::vector<Brask::String> files = {}) {
        OpenMenu();
        crash = new CrashReportScene(uploader, std::move(files));
        game->AddScene(crash.get());
        Frames(2);
        return *crash;
    }
    // Relies on GetSceneId giving a number below the scene count only for a scene that is on the
    // stack. The pointer must be set, so TearDown tests it first.
    bool OnStack() const { return game->GetSceneId(crash.get()) < game->GetScenesCount(); }
    void TearDown() override {
        // A button may already have closed the screen, and a test may end before Push, so it is
        // removed only when it exists and is still stacked.
        if (crash && OnStack())
            game->RemoveScene(crash.get(), false);
        crash = nullptr;
        BugReportWorld::TearDown();
    }
    Brask::Ptr<CrashReportScene> crash;
};

TEST_F(CrashReportWorld, TheTextFieldSitsInItsFramePicture) {
    Push(nullptr);
    QOR::UIInputBox* box = crash->GetInputBox();
    ASSERT_NE(box, nullptr);
    Brask::Texture* frame = Brask::ResourceManager::GetInstance()->GetTexture("common/input_border.png", true);
    ASSERT_NE(frame, nullptr);
    // Compares pointers: the field must hold the very texture object the resource manager hands
    // out, not just an equal picture.
    EXPECT_EQ(box->GetTexture(), frame);
    EXPECT_EQ(box->GetBgType(), QOR::Area::BgImage);
}

TEST_F(CrashReportWorld, ButtonsCloseDeleteOrDoNothing) {
    struct Case {
        int id;
        bool closes, deletes;
    } cases[] = {{CrashReportScene::CLOSE, true, false},
                 {CrashReportScene::IGNORE, true, false},
                 {CrashReportScene::DELETE, true, true},
                 {7, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::ofstream(saves / "crashed.events") << "events";
        std::ofstream(saves / "other.events") << "events";
        // Every listed path is deleted in turn: one that cannot be is passed over.
        Push(nullptr, {"ram://profiles/ann/saves/crashed.events", "rom://config.yaml",
                       "ram://profiles/ann/gone/../saves/other.events"});
        EXPECT_TRUE(menu->IsStopped()) << "the scene below waits";
        crash->OnButtonTapped(c.id);
        EXPECT_EQ(OnStack(), !c.closes);
        EXPECT_EQ(menu->IsStopped(), !c.closes) << "the scene below plays again";
        EXPECT_EQ(Saved("crashed.events"), !c.deletes);
        EXPECT_EQ(Saved("other.events"), !c.deletes);
        // Clears the screen left by id 7, which closes nothing.
        if (OnStack())
            game->RemoveScene(crash.get(), false);
    }
}

TEST_F(CrashReportWorld, SendClosesOnlyOnceTheReportArrived) {
    struct Case {
        int status; // 0: no report address
        bool closes;
    } cases[] = {{200, true}, {500, false}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        if (c.status)
            Serve(c.status);
        else
            ReportTo("");
        Push(BugReportWindow::GetUploader());
        crash->GetInputBox()->SetText("it crashed on start");
        TapOn(crash->GetButton(CrashReportScene::SEND));
        // The upload finishes over later frames, so the result is checked only after the state
        // leaves SENDING: 200 takes the screen off the stack, while 500 and 0 end in FAILED with
        // it still there.
        PollUntil([&] { return crash->GetState() != CrashReportScene::SENDING; });
        EXPECT_EQ(OnStack(), !c.closes);
        if (!c.closes) {
            EXPECT_EQ(crash->GetState(), CrashReportScene::FAILED);
            EXPECT_NE(std::string(crash->GetExplanation()->GetText()).find("could not be sent"), std::string::npos);
            game->RemoveScene(crash.get(), false);
        }
        // With status 0 no server was started, so there are no requests to look at.
        if (c.status) {
            ASSERT_EQ(server->seen().size(), 1u);
            std::map<std::string, std::string> fields = Fields(server->seen()[0].body);
            // The leading line break requires the typed text to start on a line of its own within
            // the info field.
            EXPECT_NE(fields["info"].find("\nit crashed on start"), std::string::npos) << fields["info"];
            EXPECT_EQ(fields.count("data"), 0u) << "the profiles stay on the device";
        }
        // Dropped so that the next round neither counts this one's request nor, for status 0,
        // finds a server running.
        server.reset();
    }
}

} // namespace
