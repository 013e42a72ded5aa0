#pragma once
// The profile screen over a host scene, driven as a person drives it: taps
// through the gesture engine, typing as SDL text events into the focused
// input, the back key through the game's keyboard handling. The game holds
// a store of game profiles on the temporary "ram://" and records its usage
// events.
#include "KitWorld.h"

#include "RecordingAnalytics.h"
#include "VURNProfile.h"
#include "VURNProfileScene.h"
#include "VURNProfiles.h"
#include "s3eKeyboard.h"
#include "s3eTextInput.h"

#include <SDL.h>

#include <cstring>
#include <string>

namespace ProfileSceneTest {

class World : public KitTest::World {
protected:
    void SetUp() override {
        KitTest::World::SetUp();
        store = new VURN::Profiles();
        game->SetProfiles(Brask::Ptr<QOR::Profiles>(store.get()));
        game->GetAnalytics().SetInterface(&events);
    }
    void TearDown() override {
        if (screen)
            game->RemoveScene(screen.get(), false);
        screen = nullptr;
        game->GetAnalytics().SetInterface(nullptr);
        game->SetProfiles(nullptr);
        store = nullptr;
        KitTest::World::TearDown();
    }

    // A stored profile last used at `useTime`.
    void AddStored(const char* name, int64_t useTime) {
        Brask::Ptr<QOR::Profile> profile = store->CreateEmptyProfileObject();
        profile->name = name;
        ASSERT_EQ(QOR::Profiles::RESULT_OK, store->AddProfile(profile.get(), false));
        profile->useTime = useTime;
    }
    // The screen opened over the host scene in a style, as its opener does.
    void Open(VURN::ProfileVisualizationStyle style) {
        screen = new VURN::ProfileScene(kit.get(), style);
        game->AddScene(screen.get());
        screen->SetSceneActive(true);
        Frames(40);
    }
    void TapOn(QOR::Component* component) {
        ASSERT_NE(nullptr, component);
        const CIwFVec2 at = CentreOf(*component);
        Tap(at.x, at.y);
    }
    // A tap into the input, then the text as one SDL text event.
    void TypeInto(QOR::Component* input, const char* text) {
        TapOn(input);
        ASSERT_TRUE(s3eTextInputIsActive()) << "the tap opened a typing session";
        SDL_Event event = {};
        event.type = SDL_TEXTINPUT;
        std::strncpy(event.text.text, text, sizeof event.text.text - 1);
        s3eTextInputHandleSDLEvent(event);
        Frames(5);
    }
    // SDL text for the focused input, without a tap first.
    void TypeHere(const char* text) {
        SDL_Event event = {};
        event.type = SDL_TEXTINPUT;
        std::strncpy(event.text.text, text, sizeof event.text.text - 1);
        s3eTextInputHandleSDLEvent(event);
        Frames(5);
    }
    // The Tab key pressed and released through the game's keyboard handling.
    void TabKey() {
        for (int pressed : {1, 0}) {
            s3eKeyboardEvent key{s3eKeyTab, pressed};
            game->HandleKeyboardEvent(&key);
        }
        Frames(5);
    }
    void BackKey() {
        for (int pressed : {1, 0}) {
            s3eKeyboardEvent key{s3eKeyBack, pressed};
            game->HandleKeyboardEvent(&key);
        }
        Frames(5);
    }
    std::string Common(const char* key) { return game->GetCommonTexts()->GetText(key).c_str(); }
    bool Logged(const std::string& code) const {
        for (const std::string& line : events.events)
            if (line == code || line.rfind(code + " ", 0) == 0)
                return true;
        return false;
    }

    Brask::Ptr<VURN::Profiles> store;
    Brask::Ptr<VURN::ProfileScene> screen;
    QORTest::RecordingAnalytics events;
};

} // namespace ProfileSceneTest
