#pragma once
// The settings overlay over a host scene, driven as a person drives it:
// taps and drags through the gesture engine, the back key through the
// game's keyboard handling. The game holds options and a store with the
// active profile "Ann" on the temporary "ram://", records its usage events
// and the names of the sounds it plays.
#include "KitWorld.h"

#include "BraskFile.h"
#include "BraskOptions.h"
#include "QORUIDropdown.h"
#include "QORUIScrollList.h"
#include "RecordingAnalytics.h"
#include "VURNButtonRound.h"
#include "VURNProfile.h"
#include "VURNProfiles.h"
#include "VURNSettingsScene.h"
#include "VURNSettingsTab.h"
#include "VURNSounds.h"
#include "s3eKeyboard.h"

#include <string>
#include <vector>

namespace SettingsTest {

constexpr const char* kOptionsFile = "ram://options.v2";

// Keeps the logical name of every sound the game plays.
class RecordingSounds : public VURN::Sounds {
public:
    Brask::String GetNameFromConfig(const char* name, float* volumeFactor) override {
        played.emplace_back(name);
        return VURN::Sounds::GetNameFromConfig(name, volumeFactor);
    }
    int Count(const std::string& name) const {
        int count = 0;
        for (const std::string& each : played)
            count += each == name;
        return count;
    }
    std::vector<std::string> played;
};

class World : public KitTest::World {
protected:
    void SetUp() override {
        KitTest::World::SetUp();
        game->SetOptions(Brask::Ptr<Brask::Options>(new Brask::Options("ram://options")));
        store = new VURN::Profiles();
        profile = new VURN::Profile();
        profile->name = "Ann";
        store->AddProfile(profile.get(), true);
        game->SetProfiles(Brask::Ptr<QOR::Profiles>(store.get()));
        game->GetAnalytics().SetInterface(&events);
        game->requestedFrameRate = 60;
    }
    void TearDown() override {
        if (settings)
            game->RemoveScene(settings.get(), false);
        settings = nullptr;
        game->GetAnalytics().SetInterface(nullptr);
        game->SetProfiles(nullptr);
        profile = nullptr;
        store = nullptr;
        game->SetOptions(nullptr);
        KitTest::World::TearDown();
    }

    // The overlay opened over the host scene as its opener opens it.
    void Open(bool fromMainMenu) {
        settings = VURN::SettingsScene::Show(kit.get(), fromMainMenu);
        Frames(30);
    }
    void TapOn(QOR::Component* component) {
        ASSERT_NE(nullptr, component);
        const CIwFVec2 at = CentreOf(*component);
        Tap(at.x, at.y);
    }
    // A tap on the dimmed background beside the window.
    void TapBeside() { Tap(20, 20); }
    // The tab showing the kind of settings whose title key is given.
    VURN::SettingsTab* Tab(int index) const { return settings->GetTabs().at(size_t(index)).get(); }
    void OpenTab(int index) {
        TapOn(Tab(index));
        ASSERT_TRUE(Tab(index)->IsActive());
    }
    // Opens a dropdown and taps the entry at `position` of its list.
    void Choose(QOR::UIDropdown* dropdown, int position) {
        TapOn(dropdown);
        ASSERT_TRUE(dropdown->IsOpened());
        TapOn(dropdown->GetList()->GetViews().at(position).get());
    }
    void BackKey() {
        for (int pressed : {1, 0}) {
            s3eKeyboardEvent key{s3eKeyBack, pressed};
            game->HandleKeyboardEvent(&key);
        }
        Frames(5);
    }
    // The options as a new start of the program would read them.
    Brask::Ptr<Brask::Options> Stored() const {
        Brask::Ptr<Brask::Options> options(new Brask::Options("ram://options"));
        return options;
    }
    bool Logged(const std::string& code) const {
        for (const std::string& line : events.events)
            if (line == code || line.rfind(code + " ", 0) == 0)
                return true;
        return false;
    }
    static bool Exists(const char* path) { return Brask::File::fileExists(path); }

    RecordingSounds sounds; // made before the game, which then uses it
    Brask::Ptr<VURN::Profiles> store;
    Brask::Ptr<VURN::Profile> profile;
    Brask::Ptr<VURN::SettingsScene> settings;
    QORTest::RecordingAnalytics events;
};

} // namespace SettingsTest
