#pragma once
// The avatar world (game object on the Noop renderer, the build's rom tree,
// a host scene, gestures at surface positions, the card catalogue) with an
// active profile "Ann" (male, green) whose folder lives on "ram://", and
// the new-game set-up scene over the host scene, its seed fixed.
#include "AvatarWorld.h"

#include "BraskConsoleLog.h"
#include "QORProfiles.h"
#include "QORUIDropdown.h"
#include "VURNAvatar.h"
#include "VURNAvatarChooser.h"
#include "VURNButton.h"
#include "VURNButtonRound.h"
#include "VURNConfirmDialog.h"
#include "VURNGameSession.h"
#include "VURNLabelInput.h"
#include "VURNMenuGameSetting.h"
#include "VURNMenuPlayerSettingView.h"
#include "VURNMenuPlayerSlot.h"
#include "VURNPlayer.h"
#include "VURNProfile.h"
#include "VURNSessionConfig.h"
#include "VURNSettingsButton.h"

#include <string>
#include <vector>

namespace SetupTest {

constexpr unsigned int kSeed = 424242;

inline std::vector<std::string> gErrors;
inline void KeepError(bool error, const Brask::String&, const Brask::String& text) {
    if (error)
        gErrors.emplace_back(text.c_str());
}

// A configured player for a settings file.
struct Seat {
    const char* name;
    int order;
    Brask::Color colour;
    int level = -1;
    Brask::Gender gender = Brask::GENDER_MALE;
    const char* picture = "avatars/common/01.png";
    bool defaultName = false;
};

class SetupWorld : public AvatarTest::World {
protected:
    void SetUp() override {
        AvatarTest::World::SetUp();
        gErrors.clear();
        Brask::ConsoleLog::SetSink(&KeepError);
        profile = new VURN::Profile();
        profile->name = "Ann";
        profile->gender = Brask::GENDER_MALE;
        profile->favouriteColor = Brask::COLOR_GREEN;
        Brask::Ptr<QOR::Profiles> profiles(new QOR::Profiles());
        profiles->AddProfile(profile.get(), true);
        game->SetProfiles(profiles);
        game->version = 300;
        setup = NewSetup();
    }
    void TearDown() override {
        if (VURN::GameSession* running = Running()) {
            running->ClearStates();
            running->CleanUp();
        }
        game->changeGameSession(nullptr, true);
        for (Brask::Ptr<VURN::MenuGameSetting>& each : setups) {
            if (VURN::MenuPlayerSettingView* view = each->GetPlayerSettingView())
                game->RemoveScene(view, false);
            game->RemoveScene(each.get(), false);
        }
        setups.clear();
        setup = nullptr;
        Brask::ConsoleLog::SetSink(nullptr);
        profile = nullptr;
        AvatarTest::World::TearDown();
    }

    // A set-up scene on the stack, loaded, with the fixed seed.
    Brask::Ptr<VURN::MenuGameSetting> NewSetup() {
        Brask::Ptr<VURN::MenuGameSetting> made(new VURN::MenuGameSetting(scene.get()));
        made->SetSeedClock([] { return kSeed; });
        game->AddScene(made.get());
        setups.push_back(made);
        return made;
    }
    void Show(VURN::SettingVisualizationStyle style) {
        setup->SetVizStyle(style);
        Frames(30);
    }

    // The profile's settings file of a kind, without extension.
    std::string SettingsPath(const char* file) const { return std::string(profile->GetProfileDirectory().c_str()) + file; }
    void WriteSettings(const char* file, const std::vector<Seat>& seats, int gameType, int hotseatType = 0,
                       int cardSet = 1, bool digital = true) {
        Brask::Ptr<VURN::SessionConfig> config(new VURN::SessionConfig());
        for (const Seat& s : seats)
            config->AddConfigPlayer(s.name, s.defaultName, s.gender, s.picture, s.colour, false, s.level == 3,
                                    s.level == 0, s.level == 1, s.level == 2, s.order, nullptr);
        config->gameType = gameType;
        config->hotseatType = uint8_t(hotseatType);
        config->cardSet = uint8_t(cardSet);
        config->areEventsResolvedBeforePlayerTurn = digital;
        ASSERT_TRUE(config->SaveToFile(SettingsPath(file).c_str()));
    }
    Brask::Ptr<VURN::SessionConfig> ReadSettings(const char* file) const {
        Brask::Ptr<VURN::SessionConfig> config(new VURN::SessionConfig());
        return config->LoadFromFile(SettingsPath(file).c_str(), false) ? config : nullptr;
    }

    VURN::MenuPlayerSlot& SeatOf(int number) const { return *setup->GetPlayerByNumber(number); }
    VURN::MenuPlayerSettingView* View() const { return setup->GetPlayerSettingView(); }
    static int Selected(const QOR::UIDropdown* dropdown) { return dropdown->GetList()->GetSelectedIndex(); }
    static std::string NameOf(const VURN::MenuPlayerSlot& seat) { return seat.GetAvatar()->GetLoginName(); }
    static std::string PictureOf(const VURN::MenuPlayerSlot& seat) {
        return seat.GetAvatar()->GetAvatarFile().c_str();
    }
    VURN::GameSession* Running() const {
        Brask::GameSession* current = game->getGameSession().get();
        return current ? static_cast<VURN::GameSession*>(current) : nullptr;
    }

    // A tap at the centre of a component, as a person's click.
    void TapOn(QOR::Component& component) {
        const CIwFVec2 at = CentreOf(component);
        Tap(at.x, at.y);
    }
    // Opens the player setting view of a seat by tapping the seat.
    VURN::MenuPlayerSettingView& Open(int number) {
        TapOn(SeatOf(number));
        EXPECT_NE(View(), nullptr) << "seat " << number;
        EXPECT_TRUE(View() && View()->IsActive()) << "seat " << number;
        return *View();
    }
    // Types a text into the view's name field as the keyboard delivers it.
    void Type(const char* text) {
        VURN::LabelInput& input = *View()->GetNameInput();
        TapOn(input);
        const int length = int(std::string(text).size());
        input.onBufferChange(text, length, length, 0, 0);
        Frames(2);
    }

    Brask::Ptr<VURN::Profile> profile;
    Brask::Ptr<VURN::MenuGameSetting> setup;
    std::vector<Brask::Ptr<VURN::MenuGameSetting>> setups;
};

} // namespace SetupTest
