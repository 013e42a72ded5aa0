#pragma once
// The popup through which a player reaches a phone's games service: a
// dimmed screen, a framed window with a close button and a title, and
// either one sign-in button or, once signed in, the achievements,
// leaderboard and sign-out buttons. It opens from scale 0.1 and closes the
// same way, fading; a tap outside the window closes it. The menu opens it
// only where the device has that service, so on this desktop it is shown
// by the tests alone.
#include "QORArea.h"
#include "QORScene.h"

namespace QOR {

class BMLabel;
class GamesServiceAdapter;
class UITextButton;

class GamesServiceScene : public Scene {
public:
    static const char* const CLASS_NAME; // "GooglePlayScene"

    struct Setting {
        struct TextArea {
            Area::BgSetting background;
            Brask::String text;
            Brask::String font;
            float padding[4] = {30, 50, 30, 50}; // top, right, bottom, left
            int fontSize = 40;
            CIwColour textColour{255, 255, 255, 255};
            float width = 600, height = 200;
        };
        Area::BgSetting windowBackground;
        Area::BgSetting closeButton;
        float closeWidth = 52, closeHeight = 52;
        TextArea title, signIn, achievements, leaderboard, signOut;
        Brask::String leaderboardName;
        float centreX = 768;
    };
    enum ButtonId { SIGN_IN = 0, ACHIEVEMENTS = 1, LEADERBOARD = 2, SIGN_OUT = 3 };

    static constexpr float WINDOW_WIDTH = 1150, WINDOW_HEIGHT = 1200;

    explicit GamesServiceScene(const Setting& setting);
    ~GamesServiceScene() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void loadResources() override;
    void releaseResources() override {}
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override;
    bool OnBackButtonTapped() override;

    // Fades out and shrinks; the scene leaves the stack when that ends.
    void Close();
    // A games-service adapter is registered and signed in.
    bool IsSignedIn() const;
    void OnCloseAnimEnd();

    bool IsClosing() const { return closing; }
    Area* GetWindow() const { return window.get(); }
    Area* GetDimming() const { return dimming.get(); }
    Area* GetCloseButton() const { return closeArea.get(); }
    BMLabel* GetTitle() const { return title.get(); }
    // Null when the button is not shown.
    UITextButton* GetButton(ButtonId id) const;

private:
    Brask::Ptr<UITextButton> MakeButton(const Setting::TextArea& look, float y);
    GamesServiceAdapter* Adapter() const;

    Setting setting;
    Brask::Ptr<Area> dimming;
    Brask::Ptr<Area> window;
    Brask::Ptr<Area> closeArea;
    Brask::Ptr<BMLabel> title;
    Brask::Ptr<UITextButton> buttons[4];
    bool closing = false;
};

} // namespace QOR
