// The profile sync window as a game would derive it, driven by taps: the
// list from the provider, downloads with and without the dialog, renames
// with their clash checks, uploads, the status display and its blocker.
#include "BraskGestureEvent.h"
#include <algorithm>
#include "BraskNetMessageObject.h"
#include "QORProfileSyncWindow.h"
#include "SizedDialogsWindow.h"
#include "QORProfiles.h"
#include "QORScene.h"
#include "ViewsFixture.h"

using Brask::Ptr;
using namespace QOR;

namespace {

// Hands the list plain server items, enough for the window to build and select rows without a
// game's own row class.
class ListAdapter : public ProfileSyncWindow::ProfilesListAdapter {
public:
    Ptr<ProfileServerItem> CreateServerItem() override { return new ProfileServerItem(); }
};

// Stands in for a game's subclass: it supplies the adapter and counts the content hook, while the
// dialog factories come from the sized base.
class GameSyncWindow : public ProfileSyncTest::SizedDialogsWindow {
public:
    void InitContent() override { ++contentMade; }
    Ptr<ProfilesListAdapter> CreateListAdapter() override { return new ListAdapter(); }
    int contentMade = 0;
};

// Keeps the type of every message the providers send.
class SyncGame : public ComponentTest::ScreenGame {
public:
    // The message is recorded by class name and reported as sent, but goes no further from here.
    // No answer comes by itself, so a download or upload stays pending until the test plays the
    // server through the cloud provider.
    bool SendMessageObject(Brask::NetMessageObject& message, unsigned short*, bool) override {
        sent.push_back(message.GetQORClassName());
        return true;
    }
    // The record is not cleared during a test, so counts add up from SetUp onwards. The list
    // request made while the window opens is already in it.
    size_t CountSent(const char* type) const { return (size_t)std::count(sent.begin(), sent.end(), type); }
    std::vector<std::string> sent;
};

class SyncWindow : public ViewsTest::Fixture {
protected:
    // Game() casts without a check, so this must go on returning a SyncGame.
    ComponentTest::ScreenGame* NewGame() override { return new SyncGame(); }
    SyncGame& Game() { return static_cast<SyncGame&>(*game); }
    void SetUp() override {
        ViewsTest::Fixture::SetUp();
        game->UseScreen(1280, 800);
        RegisterProfileCloudMessages();
        store = new Profiles();
        game->SetProfiles(store);
        // Eva is added last and is the active profile when a test starts. The upload test relies
        // on that, so keep the order of the names.
        for (const char* name : {"Max", "Eva"}) {
            Ptr<Profile> profile(new Profile());
            profile->name = name;
            ASSERT_EQ(Profiles::RESULT_OK, store->AddProfile(profile.get(), true));
        }
        cloud = new ProfilesCloudData();
        game->AddDataProvider(cloud.get());
        scene = new QOR::Scene();
        game->AddScene(scene.get());
        game->SetMainScene(scene.get());
        scene->GetRootArea()->SetSize(1280, 800);
        window = new GameSyncWindow();
        scene->GetRootArea()->Add(Ptr<Component>(window.get()));
        window->Init();
        window->SetSize(1200, 760);
        window->Center();
        window->OpenWindow(false);
        // The recorder listens for the rename event alone, which lets a test compare everything it
        // heard with a single entry.
        window->RegisterListener(ProfileSyncWindow::RenameEvent::CLASS_NAME, recorder.get());
        Update(0);
    }
    // The fixture's own pointers would otherwise live until the fixture object is destroyed, after
    // the base has torn down. They are released here first, from the window down to the store it
    // works on.
    void TearDown() override {
        game->ClearScenes();
        window = nullptr;
        scene = nullptr;
        cloud = nullptr;
        store = nullptr;
        ViewsTest::Fixture::TearDown();
    }
    // The tests drive the current scene directly, so the timeline's run count is advanced by hand
    // before each scene update.
    void Update(float ms) {
        Brask::AnimTimeline::updateRunCount();
        game->getCurrentScene()->update(ms);
    }
    // A finger where a person would put it, the component's centre on the
    // screen: a tap for what takes taps (list rows), else a press and
    // release (buttons).
    bool Tap(Component* component) {
        EXPECT_TRUE(component);
        // EXPECT_TRUE records the failure but carries on, so this return keeps a null component
        // from being dereferenced below.
        if (!component)
            return false;
        const CIwFVec2 at = component->GetWorldPosOfCenter2();
        bool taken = Send<Brask::TapGestureEvent>(at.x, at.y);
        // The drag pair is tried only when the tap was refused, and the release only when the
        // press was taken. A component that takes the press but refuses the release therefore
        // gives false.
        if (!taken && Send<Brask::DragStartGestureEvent>(at.x, at.y))
            taken = Send<Brask::DragEndGestureEvent>(at.x, at.y);
        // Time passes in one step of 400 ms, whether or not the gesture was taken.
        Update(400);
        return taken;
    }
    template <typename Event> bool Send(float x, float y) {
        Event event;
        event.x = x;
        event.y = y;
        // The gesture engine finds the accepter of any drag phase as a drag.
        const char* name =
            event.Is(Brask::DragGestureEvent_ClassName) ? Brask::DragGestureEvent_ClassName : event.GetQORClassName();
        // The receiver is looked up by position, not passed in, so whatever covers a button gets
        // the event in its place. False means that nothing there accepts this kind of gesture, or
        // that the accepter refused it.
        Brask::GestureAccepter* accepter = game->GetGestureAccepter(x, y, name);
        return accepter && game->ProcessGesture(accepter, &event);
    }
    // Plays the server's answer: the YAML goes through the message's own Init and then straight to
    // the provider. The update of zero ms gives the window a frame to react before the caller
    // checks it.
    void ServerHolds(const char* yaml) {
        ServerProfilesListMsg list;
        list.Init(Brask::Config::LoadFromYamlString(Brask::String(yaml)).get());
        cloud->ProcessProfilesList(list);
        Update(0);
    }
    // Views are keyed by list index, and an index without a view gives null, which Tap reports as
    // a failure. The pointer is borrowed from the list, so fetch it again after the list changes.
    Component* Row(int index) {
        const auto& views = window->GetList()->GetViews();
        auto found = views.find(index);
        return found == views.end() ? nullptr : found->second.get();
    }
    size_t Asked(const char* type) { return Game().CountSent(type); }

    Ptr<Profiles> store;
    Ptr<ProfilesCloudData> cloud;
    Ptr<QOR::Scene> scene;
    Ptr<GameSyncWindow> window;
    Ptr<WidgetTest::Recorder> recorder{new WidgetTest::Recorder()};
};

} // namespace

TEST_F(SyncWindow, ListsTheServersProfilesAndDownloadsANewNameAtOnce) {
    EXPECT_EQ(1, window->contentMade);
    EXPECT_EQ(1u, Asked(QOR::AskProfilesList::CLASS_NAME)) << "the list is asked when unknown";
    ASSERT_TRUE(window->GetSpinner() && window->GetSpinner()->IsVisible());
    // Passes both when no blocker has been made yet and when there is one but it is hidden.
    EXPECT_FALSE(window->GetBlocker() && window->GetBlocker()->IsVisible()) << "the list wait blocks nothing";

    ServerHolds("{list: [{name: Zoe, time: 1700000000, device: android}, {name: Eva, time: 0, device: ios}]}");
    EXPECT_FALSE(window->GetSpinner()->IsVisible());
    ASSERT_EQ(2, window->GetAdapter()->GetCount());

    Tap(window->GetDownloadButton());
    EXPECT_EQ(0u, Asked(QOR::AskDownloadProfileMsg::CLASS_NAME)) << "no row selected";

    ASSERT_TRUE(Row(0));
    Tap(Row(0));
    EXPECT_EQ(0, window->GetList()->GetSelectedIndex());
    Tap(window->GetDownloadButton());
    EXPECT_EQ(1u, Asked(QOR::AskDownloadProfileMsg::CLASS_NAME)) << "no local Zoe: no dialog";
    EXPECT_FALSE(window->GetShownDialog());
    EXPECT_TRUE(cloud->IsDownloading());
    EXPECT_EQ("Downloading...", std::string(window->GetStatusText()->GetText().c_str()));
    ASSERT_TRUE(window->GetBlocker() && window->GetBlocker()->IsVisible());
    Tap(window->GetUploadButton());
    EXPECT_EQ(0u, Asked(QOR::UploadProfileMsg::CLASS_NAME)) << "the blocker takes the tap";

    // Losing the connection ends the pending download, so the blocker must go and a dialog must
    // tell the player.
    cloud->OnConnectionLost();
    Update(0);
    EXPECT_FALSE(window->GetBlocker()->IsVisible());
    ASSERT_TRUE(window->GetShownDialog());
    std::vector<Ptr<Component>> texts;
    window->GetShownDialog()->GetChildrenByType(UITextArea::CLASS_NAME, texts, true);
    // One text area with exactly these words is enough, so the dialog may hold other texts too.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const Ptr<Component>& text) {
        return static_cast<UITextArea&>(*text).GetText() == "Sorry something went wrong";
    }));
}

TEST_F(SyncWindow, RenamingBeforeADownloadTakesTheNameAsTypedAndRefusesALocalOne) {
    ServerHolds("{list: [{name: Eva, time: 1, device: ios}]}");
    Tap(Row(0));
    Tap(window->GetDownloadButton());
    // The cast gives null for no dialog as well as for one of another type, so the assertion below
    // covers both.
    auto* dialog = dynamic_cast<DownloadDialog*>(window->GetShownDialog());
    ASSERT_TRUE(dialog) << "a local Eva exists: the dialog asks";
    Tap(dialog->GetButton(DownloadDialog::RENAME));
    auto* rename = dynamic_cast<RenameDialog*>(window->GetShownDialog());
    ASSERT_TRUE(rename);
    EXPECT_EQ("Eva", std::string(rename->GetInput()->GetText().c_str()));

    struct Case {
        const char* typed;
        const char* error;
    } refused[] = {
        {"Max", "Profile already exists!"},
        {"Eva", "Profile already exists!"},
        // The store refuses an empty name: the download that follows would
        // replace the very profile the player meant to keep.
        {"", "Profile name is not valid!"},
    };
    // One dialog serves all three cases, so each refusal must leave it open and usable. Eva is
    // refused although it is the profile's own name: keeping it would leave the local profile in
    // the way of the download.
    for (const Case& c : refused) {
        SCOPED_TRACE(c.typed);
        rename->GetInput()->SetText(c.typed);
        Tap(rename->GetRenameButton());
        EXPECT_TRUE(rename->IsShown()) << "the dialog stays open";
        EXPECT_TRUE(rename->GetErrorLine()->IsVisible());
        EXPECT_EQ(c.error, std::string(rename->GetErrorLine()->GetText().c_str()));
        EXPECT_TRUE(store->GetProfile("Eva"));
    }
    EXPECT_EQ(0u, Asked(QOR::AskDownloadProfileMsg::CLASS_NAME));

    // The leading space and small letters show that the name is neither trimmed nor capitalised.
    rename->GetInput()->SetText(" max b");
    Tap(rename->GetRenameButton());
    EXPECT_FALSE(rename->IsShown());
    EXPECT_TRUE(store->GetProfile(" max b")) << "taken as typed";
    EXPECT_FALSE(store->GetProfile("Eva"));
    // Comparing the whole record proves that the three refused names raised no event and the
    // accepted one raised exactly one.
    EXPECT_EQ(std::vector<std::string>{"ProfileSyncWindow::RenameEvent"}, recorder->heard);
    EXPECT_EQ(1u, Asked(QOR::AskDownloadProfileMsg::CLASS_NAME)) << "then the download replaces";
}

TEST_F(SyncWindow, UploadingAskWhenTheServerHasTheNameAndRefreshesTheList) {
    ServerHolds("{list: [{name: Eva, time: 1, device: ios}, {name: Zoe, time: 2, device: ios}]}");
    Tap(window->GetUploadButton());
    auto* dialog = dynamic_cast<UploadDialog*>(window->GetShownDialog());
    ASSERT_TRUE(dialog) << "the active Eva is on the server";
    Tap(dialog->GetRenameButton());
    auto* rename = dynamic_cast<RenameDialog*>(window->GetShownDialog());
    ASSERT_TRUE(rename);
    // Zoe is not in the local store, which holds Max and Eva, but the server has it. A rename
    // before an upload must check the server's names too, and has its own error text.
    rename->GetInput()->SetText("Zoe");
    Tap(rename->GetRenameButton());
    EXPECT_EQ("Profile already uploaded exists!", std::string(rename->GetErrorLine()->GetText().c_str()));
    // Ada is known neither locally nor to the server, so the rename goes through and the upload
    // follows without another tap.
    rename->GetInput()->SetText("Ada");
    Tap(rename->GetRenameButton());
    EXPECT_EQ(1u, Asked(QOR::UploadProfileMsg::CLASS_NAME));
    EXPECT_EQ("Uploading...", std::string(window->GetStatusText()->GetText().c_str()));

    // Only the acknowledgement arrives, with no new list from the server. The window must add the
    // uploaded name itself: Eva and Zoe plus Ada make 3.
    cloud->ProcessUploadProfilesAck();
    Update(0);
    ASSERT_EQ(3, window->GetAdapter()->GetCount());
    EXPECT_EQ("Ada", std::string(window->GetAdapter()->list.back().name.c_str())) << "listed once, at the end";
}

// The engine's "%m/%d/%y": numbers without padding, the year in full.
TEST(ProfileServerItemDate, IsTheMonthDayAndYearOfThe32BitSeconds) {
    // The last case keeps only the low 32 bits: 2^32 + 86400 becomes 86400, one day after the
    // epoch, hence 1/2/1970. The middle one is 22:13:20 UTC on 14 November, so a local zone two
    // hours ahead would already give the 15th.
    struct Case {
        int64_t time;
        const char* date;
    } cases[] = {{0, "1/1/1970"}, {1700000000, "11/14/2023"}, {(1LL << 32) + 86400, "1/2/1970"}};
    for (const Case& c : cases)
        EXPECT_EQ(c.date, std::string(ProfileServerItem::DateOf(c.time).c_str())) << c.time;
}
