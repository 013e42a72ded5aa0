// The shipped layouts load with the framework's loader and hold every
// component the screens look up by name.
#include "ComponentFixture.h"
#include "QORComponentsLoader.h"

#include <string>
#include <vector>

namespace {

// It adds nothing to the fixture and gives these tests a suite name of their own.
class LayoutTest : public ComponentTest::Fixture {};

TEST_F(LayoutTest, EveryLayoutHoldsTheComponentsItsScreenReads) {
    const struct {
        const char* layout;
        std::vector<const char*> names;
    } cases[] = {
        {"ComponentsConf/statisticsScene.yaml",
         {"statisticsWebViewArea", "background", "buttonsArea", "numberOfPlayersButton", "rulesSelectionButton",
          "AISelectionButton", "listContainerArea", "mainLabel", "backButton"}},
        {"ComponentsConf/replay_window.yaml", {"closeButton", "cancelBtn", "sendBtn", "sliderArea"}},
        {"ComponentsConf/spectator_input_window.yaml",
         {"sessionIDInput", "sessionInfoText", "confirmBtn", "pasteBtn", "closeButton", "cancelBtn"}},
        {"ComponentsConf/MainMenuScene/gdpr_agreement_window_new.yaml",
         {"agreement_ChB", "okBtn", "disagreeBtn", "ppLink", "text_notif", "mainText"}},
        {"ComponentsConf/online_profile.yaml",
         {"friendBtn", "ignoreBtn", "moreBtn", "login_lbl", "status_lbl", "game_title", "icon_area", "ach_value",
          "ach_last_lbl", "ach_last_val", "finished_val", "playing_val", "fav_speed_lbl", "fav_speed_val",
          "plr_num_lbl", "avatar_area", "badges_box", "badges_img_container", "games_img_container", "plr_num_box"}},
        {"ComponentsConf/MainMenuScene/news_update_dialog_new.yaml", {"title", "text", "scrollArea", "moreBtn"}},
    };
    // Each layout gets its own root and loader, so a name found in one cannot stand in for the
    // same name missing in another, such as closeButton, which two of them hold.
    for (const auto& c : cases) {
        Brask::Ptr<QOR::Area> root(new QOR::Area());
        root->SetSize(1400, 1100);
        QOR::ComponentsLoader loader;
        loader.SetRootComponent(root.get());
        // A layout that fails to load ends the test, since no lookup after it would mean anything;
        // a missing name is only noted, so one run lists all that a layout lacks.
        ASSERT_TRUE(loader.Load(c.layout)) << c.layout;
        // The loaded components are resized before the lookups, so the layout step runs on each
        // file as well.
        loader.Resize(true);
        for (const char* name : c.names)
            EXPECT_NE(loader.GetComponent(name), nullptr) << c.layout << " lacks " << name;
    }
}

} // namespace
