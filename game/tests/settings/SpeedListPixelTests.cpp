// The replay-speed choice list opened as a person opens it in a 1280 x 800
// window (the Speed tab tapped, then a dropdown), drawn for real: OpenGL
// through Mesa's software renderer under SDL's offscreen driver. Saved
// beside the test program as settings_speed_list_<language>.png.
#include "WindowsWorld.h"

#include "BraskOptions.h"
#include "BraskRenderer.h"
#include "QORUIDropdown.h"
#include "QORUIScrollList.h"
#include "QORUITextArea.h"
#include "ScenePixels.h"
#include "TextLegibility.h"
#include "VURNKeyTexts.h"
#include "VURNProfile.h"
#include "VURNProfiles.h"
#include "VURNSettingsDetailArea.h"
#include "VURNSettingsScene.h"
#include "VURNSettingsTab.h"

#include <bgfx/bgfx.h>

#include <string>

using Brask::Ptr;

namespace {

using namespace ScenePixels;

constexpr int kWideWidth = 1280, kWideHeight = 800;
// The same colour fills the area laid behind the overlay and is handed to DrawWindow, so the
// backdrop stays one even shade wherever the window leaves it uncovered.
const CIwColour kSpeedClear(12, 14, 22, 255);

// Each test runs once for each language code: GetParam() picks the texts in SetUp and names the
// saved picture. Text length and wrapping may differ by language, so the layout is measured
// separately for each.
class SpeedListPixels : public WindowsTest::World, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        frame.Open(kWideWidth, kWideHeight);
        // A fatal assertion inside Open leaves only Open itself, so SetUp has to ask for the
        // failure and stop before a renderer is made on a surface that did not open.
        if (HasFatalFailure())
            return;
        World::SetUp();
        UseSurface(kWideWidth, kWideHeight);
        // Made once the offscreen frame is open and the surface has its size, because Initialize
        // needs something to draw on. TearDown lets go of the two in the opposite order.
        renderer = new Brask::Renderer();
        renderer->Initialize();
        game->LoadDefaultCommonResources();
        game->SetOptions(Ptr<Brask::Options>(new Brask::Options("ram://options")));
        Ptr<QOR::Profiles> store(new VURN::Profiles());
        Ptr<VURN::Profile> profile(new VURN::Profile());
        profile->name = "ann";
        store->AddProfile(profile.get(), true);
        game->SetProfiles(store);
        VURNTest::UseTexts(*game, GetParam());
        Ptr<QOR::Area> dark(QOR::Area::CreateColor(kSpeedClear.r, kSpeedClear.g, kSpeedClear.b, 255));
        // The size is copied from the root area at this moment, so the surface must have its final
        // size before this line.
        dark->SetSize(scene->GetRootArea()->GetWidth(), scene->GetRootArea()->GetHeight());
        scene->GetRootArea()->Add(dark, 0, 0);
        Frames(5);
        // Show comes after the options, profile and texts are in place, as the overlay is built
        // over that state. The 40 frames that follow let it settle before a test taps on it.
        settings = VURN::SettingsScene::Show(scene.get(), true);
        Frames(40);
    }
    void TearDown() override {
        // The pointer is still null when SetUp ended before Show, and then there is no scene to
        // remove.
        if (settings)
            game->RemoveScene(settings.get(), false);
        settings = nullptr;
        game->SetOptions(nullptr);
        // The renderer goes while the frame is still open, since its graphics resources belong to
        // the context that frame.Close() ends.
        renderer = nullptr;
        World::TearDown();
        frame.Close();
    }
    // A click at the centre of a component.
    void TapOnSpeed(QOR::Component& component) {
        // The centre is read at the moment of the tap, so the component must already stand at its
        // final place. Callers run frames first for that reason.
        const CIwFVec2 at = CentreOf(component);
        Tap(at.x, at.y);
    }

    ImageFixtures::GLOffscreen frame;
    Ptr<Brask::Renderer> renderer;
    Ptr<VURN::SettingsScene> settings;
};

// Each choice's title stands clear of the line under it: the line ran
// through the lower half of every title when the rows were shrunk to
// share the window's height.
TEST_P(SpeedListPixels, TheLineUnderEachChoicesTitleKeepsOffIt) {
    // The picture is saved from an OpenGL frame, so a run in which bgfx settled on another backend
    // stops here.
    ASSERT_EQ(bgfx::RendererType::OpenGL, bgfx::getRendererType());
    const std::string language = GetParam();
    // The tab is picked by position, the third in the row. If the order of the tabs changes, the
    // visibility check on the dropdown below reports it.
    TapOnSpeed(*settings->GetTabs()[2]);
    Frames(30);
    QOR::UIDropdown* dropdown = settings->GetSpeedDropdown(0);
    ASSERT_NE(nullptr, dropdown);
    ASSERT_TRUE(dropdown->IsVisible()) << "the Speed tab shows";
    TapOnSpeed(*dropdown);
    Frames(40);
    QOR::UIScrollList* list = dropdown->GetList();
    ASSERT_NE(nullptr, list);
    DrawWindow(*game, *renderer, kSpeedClear, kWideWidth, kWideHeight);
    // Saved before the first box is compared, so the picture is there to look at when a check
    // fails. The checks themselves measure boxes and do not read it back.
    ImageFixtures::SaveGLFrame(std::string(TEST_BINARY_DIR) + "/settings_speed_list_" + language + ".png", kWideWidth,
                               kWideHeight, true);
    int rows = 0;
    for (const auto& [index, view] : list->GetViews()) {
        auto* row = dynamic_cast<VURN::SettingsDetailArea*>(view.get());
        // Views of another type and rows scrolled or clipped out of sight are passed over, which
        // is why the rows that remain are counted.
        if (!row || !TextLegibility::Shown(*row, TextLegibility::WorldBox(*row)))
            continue;
        ++rows;
        QOR::BMLabel& title = *row->GetTitle()->GetTextLabel();
        SCOPED_TRACE(title.GetText());
        // This box is in the label's own coordinates. WorldBox then carries its corners into the
        // space shared with the separator, without which the two could not be compared.
        const TextLegibility::Box inLabel = TextLegibility::TextBoxInLabel(title);
        const TextLegibility::Box text =
            TextLegibility::WorldBox(title, inLabel.x0, inLabel.y0, inLabel.x1, inLabel.y1);
        const TextLegibility::Box line = TextLegibility::WorldBox(*row->GetSeparator());
        // y grows downwards, so the title's lower edge may touch the line but not pass it: letters
        // ending at 300 pass with a line starting at 300 and fail with one starting at 299.
        EXPECT_LE(text.y1, line.y0) << "the title's letters end at " << text.y1 << ", the line starts at " << line.y0;
        QOR::BMLabel& description = *row->GetDescription()->GetTextLabel();
        const TextLegibility::Box below = TextLegibility::TextBoxInLabel(description);
        const TextLegibility::Box words =
            TextLegibility::WorldBox(description, below.x0, below.y0, below.x1, below.y1);
        EXPECT_GE(words.y0, line.y1) << "the description starts below the line";
    }
    // Without this count the test would pass with no row checked at all, for example if the list
    // had not opened.
    EXPECT_EQ(5, rows) << "the five speeds show";
}

// The last argument puts the language into the test's name, ending in /EN or /DE where the default
// would be a running number.
INSTANTIATE_TEST_SUITE_P(Languages, SpeedListPixels, ::testing::Values("EN", "DE"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
