#pragma once
// The game's framed window: a nine-patch frame around its content, an
// optional close button in its top-right corner, and an optional black
// darkening that it lays over the current scene behind itself. The base of
// the game's dialogs and of the frames scenes put around their content.
#include "QORMultiArea.h"
#include "VURNButton.h"

namespace VURN {

class Window : public QOR::MultiArea {
public:
    static const char* const FRAME_PICTURE;        // "common/frames/fancy_window.png"
    static const char* const CLOSE_PICTURE;        // "common/close_frame.png"
    static const char* const CLOSE_PUSHED_PICTURE; // "common/close_frame_pushed.png"

    // The text of a key of the running game's "common" table; empty
    // without a game.
    static Brask::String commonText(const char* key);

    explicit Window(bool hasCloseButton);
    Window(float width, float height, bool hasCloseButton);
    ~Window() override;

    // The frame becomes a nine-patch of the picture with corners of at most
    // `cornerMax`; with the flag a new 100 x 100 close button replaces any
    // earlier one, without it any close button is released.
    void Init(const Brask::String& framePicture, float cornerMax);
    // With the flag the close button (made when missing) becomes 122 x 122
    // and is placed in the corner by that size, any scale it has kept;
    // without it any close button is released.
    void SetSize(float width, float height) override;

    Brask::Ptr<Button> GetCloseBtn() const { return closeButton; }
    // Nothing without a close button; otherwise scales it and places it in
    // the corner by its scaled size.
    void ScaleCloseButton(float scale);
    // Lays one black area (made once, then reused) over the current scene's
    // root on `layer` and fades it linearly from transparent to `opacity`
    // (clamped to 0..1) over `fadeTime` seconds. Nothing without a scene.
    void ShowDarkening(int layer, float opacity, float fadeTime);
    // Fades the darkening out; it leaves the scene when the fade ends.
    // Nothing before a ShowDarkening.
    void HideDarkening(float fadeTime);
    QOR::Area* GetDarkening() const { return darkening.get(); }
    // The frame shown (nine-patch) or not (no background); the picture stays.
    void SetBgVisible(bool visible);
    // The interface scale, limited to 95 % of the virtual screen's height.
    void SetAppropriateScale();

private:
    // The button's centre a quarter of its width in from the right and top,
    // measured with its scaled size or with its own size.
    void PlaceCloseButton(bool scaled);

    Brask::Ptr<Button> closeButton;
    bool hasCloseButton;
    Brask::Ptr<QOR::Area> darkening;
};

} // namespace VURN
