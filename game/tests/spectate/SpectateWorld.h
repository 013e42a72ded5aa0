#pragma once
// The windows' test world with what watching needs: the game's events,
// the windows found on the game's scene stack, typing into an input box and
// the common texts.
#include "WindowsWorld.h"

#include "QORUIWindowScene.h"
#include "VURNGameEventsCivil.h"
#include "VURNGameEventsMilitary.h"
#include "VURNUIInfoDialog.h"
#include "s3eTextInput.h"

#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

namespace SpectateTest {

class World : public WindowsTest::World {
protected:
    void SetUp() override {
        WindowsTest::World::SetUp();
        if (!SDL_WasInit(SDL_INIT_VIDEO)) {
            ASSERT_EQ(0, SDL_InitSubSystem(SDL_INIT_VIDEO)) << SDL_GetError();
            videoStarted = true;
        }
    }
    // The dummy video goes again: a later pixel test opens its own.
    void TearDown() override {
        WindowsTest::World::TearDown();
        if (videoStarted)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        videoStarted = false;
    }
    bool videoStarted = false;

    // End turns ('e') and resignations ('r') in order.
    static std::vector<Brask::Ptr<Brask::BaseEvent>> Events(const char* kinds) {
        std::vector<Brask::Ptr<Brask::BaseEvent>> events;
        for (const char* k = kinds; *k; ++k)
            events.push_back(*k == 'r' ? Brask::Ptr<Brask::BaseEvent>(new VURN::EventResign())
                                       : Brask::Ptr<Brask::BaseEvent>(new VURN::EventEndTurn()));
        return events;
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

    // The windows shown in scenes of their own, topmost last.
    std::vector<QOR::UIWindow*> SceneWindows() {
        std::vector<QOR::UIWindow*> windows;
        for (unsigned i = 0; i < game->GetScenesCount(); ++i)
            if (Brask::BaseScene* each = game->GetScene(i); each && each->Is(QOR::UIWindowScene::CLASS_NAME))
                if (QOR::UIWindow* window = static_cast<QOR::UIWindowScene*>(each)->GetWindow())
                    windows.push_back(window);
        return windows;
    }
    // The text of the information dialog in a scene of its own; empty without one.
    std::string InfoText() {
        for (QOR::UIWindow* window : SceneWindows())
            if (window->Is(VURN::UIInfoDialog::CLASS_NAME))
                return static_cast<VURN::UIInfoDialog*>(window)->GetTextArea()->GetText().c_str();
        return "";
    }
    std::string Common(const char* key) { return game->GetCommonTexts()->GetText(key).c_str(); }
};

} // namespace SpectateTest
