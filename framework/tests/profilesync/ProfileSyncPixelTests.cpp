// The profile sync window drawn for real (OpenGL through Mesa's software
// renderer, SDL's offscreen driver), shrunk onto the fixture's small frame
// and saved beside the test program for a person to look at: the list of
// stored profiles with a row selected, then the rename dialog's error line.
#include "GLFrameFixture.h"
#include "QORProfileSyncWindow.h"
#include "SizedDialogsWindow.h"
#include "QORProfiles.h"
#include "ViewsFixture.h"

using Brask::Ptr;
using ComponentTest::Pixel;
using namespace QOR;

namespace {

class PixelAdapter : public ProfileSyncWindow::ProfilesListAdapter {
public:
    Ptr<ProfileServerItem> CreateServerItem() override { return new ProfileServerItem(); }
};

class PixelSyncWindow : public ProfileSyncTest::SizedDialogsWindow {
public:
    void InitContent() override {}
    Ptr<ProfilesListAdapter> CreateListAdapter() override { return new PixelAdapter(); }
};

class SyncPixels : public ComponentTest::GLFrameFixture<ViewsTest::Fixture> {
protected:
    void SetUp() override {
        ComponentTest::GLFrameFixture<ViewsTest::Fixture>::SetUp();
        Manager().SetDefaultFont("#sans");
    }
    void Shoot(Ptr<Component> root, const char* file) {
        Frame(root);
        BeginFrame(CIwColour(0, 0, 0, 255));
        DrawTree(root, 0);
        SaveFrame(file);
    }
};

TEST_F(SyncPixels, TheListWithASelectedRowAndTheRenameDialogsError) {
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    RegisterProfileCloudMessages();
    Ptr<Profiles> store(new Profiles());
    game->SetProfiles(store);
    Ptr<Profile> eva(new Profile());
    eva->name = "Eva";
    ASSERT_EQ(Profiles::RESULT_OK, store->AddProfile(eva.get(), true));
    Ptr<ProfilesCloudData> cloud(new ProfilesCloudData());
    game->AddDataProvider(cloud.get());
    ServerProfilesListMsg list;
    list.list = {{"Eva", 1700000000, "android"}, {"Zoe", 1600000000, "ios"}};
    cloud->ProcessProfilesList(list);

    // The window is laid out at its own size (1200 x 760) and shown at a third.
    Ptr<Area> root(Area::CreateColor(20, 20, 20, 255));
    root->SetSize(ComponentTest::kWidth, ComponentTest::kHeight);
    Ptr<Area> holder(Area::CreateTransparent());
    holder->SetSize(1200, 760);
    holder->SetScaleXY(1.0f / 3, 1.0f / 3);
    root->Add(Ptr<Component>(holder.get()), 0, 20);
    Ptr<PixelSyncWindow> window(new PixelSyncWindow());
    holder->Add(Ptr<Component>(window.get()));
    window->Init();
    window->SetSize(1200, 760);
    window->Center();
    window->OpenWindow(false);
    window->GetList()->SetSelected(0, false);
    Shoot(Ptr<Component>(root.get()), "profile_sync_window.png");
    const Pixel selected = At(20, 40);
    EXPECT_NEAR(selected[0], 10, 3) << "the selected row's colour";
    EXPECT_NEAR(selected[1], 200, 3);
    EXPECT_NEAR(selected[2], 200, 3);

    window->ShowRenameDialog(eva, RenameDialog::BEFORE_DOWNLOAD);
    auto* rename = static_cast<RenameDialog*>(window->GetShownDialog());
    rename->OpenWindow(false);
    rename->ShowLocalExistsErrorLabel();
    Shoot(Ptr<Component>(root.get()), "profile_sync_rename.png");
}

} // namespace
