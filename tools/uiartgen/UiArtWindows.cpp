// The framed windows' pictures, in the warm wood and parchment of the
// game's frames:
//   common/frames/fancy_window.png       the window frame (nine-patch, corners 128)
//   common/close_frame.png, _pushed      the window's round close button
//   common/frames/normal_but*.png        the wide button: normal, pressed, disabled
//   common/button_debug.png              the connection panel's buttons (wide wood, light captions)
//   common/info_bg.png                   the framework popups' dark plate
//   common/MessageWindow.png             the game popups' dark wood plate (light text)
//   common/window_bg.png                 the connection panel: parchment title band (dark
//                                        title) over dark wood (light message and captions)
//   common/slider_*1.png, slidingPoint.png, progressLabel.png   the value slider
//   common/progressBar/bg.png, normal_bar.png                   the rounds slider's bar
//   achievements/tab_bg.png, tab_decor.png, common/tab_shadow_*.png   the tab headers
#include "UiArtWindows.h"

#include "UiArtDraw.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace UiArt {

namespace {

const Colour kWood{0.36f, 0.22f, 0.11f, 1.0f};
const Colour kDarkWood{0.22f, 0.13f, 0.06f, 1.0f};
const Colour kGold{0.86f, 0.70f, 0.38f, 1.0f};
const Colour kParchment{0.93f, 0.87f, 0.75f, 1.0f};
const Colour kShadow{0.0f, 0.0f, 0.0f, 0.45f};

// A rounded plate: an outer edge, a gold line and a fill.
Image Plate(int width, int height, float radius, const Colour& edge, const Colour& fill, float border) {
    return Draw(width, height, [=](float x, float y, Colour& c) {
        const float outer = RoundedBox(x, y, width / 2.0f - 1, height / 2.0f - 1, radius);
        Over(c, edge, Cover(outer));
        Over(c, kGold, Cover(outer + border));
        Over(c, edge, Cover(outer + border + 3));
        Over(c, fill, Cover(outer + border + 8));
    });
}

// The window frame: wood with a gold line around parchment; the corners
// carry a small gold stud.
Image FancyWindow() {
    const int size = 384;
    return Draw(size, size, [](float x, float y, Colour& c) {
        const float outer = RoundedBox(x, y, 191, 191, 56);
        Over(c, kDarkWood, Cover(outer));
        Over(c, kWood, Cover(outer + 4));
        Over(c, kGold, Cover(outer + 26));
        Over(c, kDarkWood, Cover(outer + 30));
        Over(c, kParchment, Cover(outer + 36));
        const float studX = std::fabs(x) - 150, studY = std::fabs(y) - 150;
        Over(c, kGold, Cover(std::hypot(studX, studY) - 9));
    });
}

// A wide button: `fill` in a wood rim with a gold line; `shade` darkens.
Image WideButton(const Colour& fill, float shade) {
    const Colour body{fill.r * shade, fill.g * shade, fill.b * shade, 1};
    return Draw(300, 100, [=](float x, float y, Colour& c) {
        const float outer = RoundedBox(x, y, 149, 49, 30);
        Over(c, kDarkWood, Cover(outer));
        Over(c, kGold, Cover(outer + 4));
        Over(c, body, Cover(outer + 8));
        // A soft light on the upper half.
        Over(c, Colour{1, 1, 1, 0.12f}, Cover(RoundedBox(x, y + 22, 132, 18, 18)));
    });
}

// One end of a groove track: the rounded end faces `side` (-1 left, 1 right).
Image TrackCap(int side) {
    return Draw(60, 115, [=](float x, float y, Colour& c) {
        // The box runs on past the inner edge, so only the outer end rounds.
        const float groove = RoundedBox(x + side * 60, y, 88, 28, 28);
        Over(c, kDarkWood, Cover(groove));
        Over(c, Colour{0.12f, 0.07f, 0.03f, 1}, Cover(groove + 5));
    });
}

Image TrackMiddle() {
    return Draw(64, 115, [](float, float y, Colour& c) {
        const float groove = std::fabs(y) - 28;
        Over(c, kDarkWood, Cover(groove));
        Over(c, Colour{0.12f, 0.07f, 0.03f, 1}, Cover(groove + 5));
    });
}

Image TrackFill() {
    return Draw(16, 115, [](float, float y, Colour& c) { Over(c, kGold, Cover(std::fabs(y) - 20)); });
}

Image Knob() {
    return Draw(148, 148, [](float x, float y, Colour& c) {
        const float d = std::hypot(x, y);
        Over(c, kShadow, Cover(std::hypot(x - 4, y - 6) - 60));
        Over(c, kDarkWood, Cover(d - 58));
        Over(c, kGold, Cover(d - 52));
        Over(c, Colour{1.0f, 0.92f, 0.70f, 1}, Cover(std::hypot(x + 14, y + 16) - 16));
    });
}

// The value bubble: a wood disc above a point, for the light number.
Image Bubble() {
    return Draw(200, 214, [](float x, float y, Colour& c) {
        const float disc = std::hypot(x, y + 14) - 90;
        const float point = std::max(std::fabs(x) * 0.8f + (y - 100) * 0.6f, 40 - y);
        const float shape = std::min(disc, point);
        Over(c, kGold, Cover(shape));
        Over(c, kWood, Cover(shape + 6));
    });
}

Image TabBackground() {
    return Draw(192, 100, [](float x, float y, Colour& c) {
        // Rounded at the top only: the box runs on below the picture.
        const float tab = RoundedBox(x, y - 30, 95, 79, 28);
        Over(c, kDarkWood, Cover(tab));
        Over(c, kGold, Cover(tab + 4));
        Over(c, kParchment, Cover(tab + 8));
    });
}

Image TabDecoration() {
    return Draw(64, 23, [](float x, float y, Colour& c) {
        Over(c, kGold, Cover(std::fabs(x) * 0.36f + std::fabs(y) - 10));
        Over(c, kDarkWood, Cover(std::fabs(x) * 0.36f + std::fabs(y) - 4));
    });
}

// A shadow strip darkest at its top; with `fadeX` it also fades sideways
// towards the given side.
Image TabShadow(int width, int fadeX) {
    return Draw(width, 10, [=](float x, float y, Colour& c) {
        float alpha = 0.5f * (0.5f - y / 10.0f);
        if (fadeX != 0)
            alpha *= std::clamp(0.5f - fadeX * x / width, 0.0f, 1.0f);
        c = Colour{0, 0, 0, alpha};
    });
}

Image BarBackground() {
    return Draw(384, 140, [](float x, float y, Colour& c) {
        const float bar = RoundedBox(x, y, 191, 69, 60);
        Over(c, kDarkWood, Cover(bar));
        Over(c, Colour{0.12f, 0.07f, 0.03f, 1}, Cover(bar + 8));
    });
}

Image BarCover() {
    return Draw(192, 140, [](float x, float y, Colour& c) {
        const float bar = RoundedBox(x, y, 95, 61, 52);
        Over(c, Colour{0.62f, 0.47f, 0.22f, 1}, Cover(bar));
        Over(c, Colour{1, 1, 1, 0.15f}, Cover(RoundedBox(x, y + 30, 80, 16, 16)));
    });
}

// The connection panel (1000 x 700): its title sits on parchment in the
// top 200 units, the message and buttons on the wood below.
Image ConnectionPanel() {
    constexpr int width = 1000, height = 700;
    return Draw(width, height, [=](float x, float y, Colour& c) {
        const float outer = RoundedBox(x, y, width / 2.0f - 1, height / 2.0f - 1, 56);
        Over(c, kDarkWood, Cover(outer));
        Over(c, kGold, Cover(outer + 8));
        Over(c, kDarkWood, Cover(outer + 11));
        Over(c, Colour{0.27f, 0.17f, 0.09f, 0.97f}, Cover(outer + 16));
        const float band = RoundedBox(x, y + height / 2.0f - 110, width / 2.0f - 40, 80, 24);
        Over(c, kParchment, Cover(band));
        Over(c, kGold, Cover(std::fabs(band) - 1.5f));
    });
}

} // namespace

bool WriteWindowPictures(const std::filesystem::path& rom) {
    const Colour woodButton{0.42f, 0.25f, 0.11f, 1}, grey{0.45f, 0.43f, 0.40f, 1};
    const Colour red{0.62f, 0.16f, 0.10f, 1};
    struct Picture {
        std::string name;
        Image image;
    };
    const std::vector<Picture> pictures = {
        {"common/frames/fancy_window.png", FancyWindow()},
        {"common/close_frame.png", CloseButton(122, red, kGold, kParchment)},
        {"common/close_frame_pushed.png", CloseButton(122, Colour{0.40f, 0.09f, 0.05f, 1}, kGold, kParchment)},
        {"common/frames/normal_but.png", WideButton(woodButton, 1.0f)},
        {"common/frames/normal_but_pressed.png", WideButton(woodButton, 0.7f)},
        {"common/frames/normal_but_dis.png", WideButton(grey, 1.0f)},
        {"common/button_debug.png", WideButton(woodButton, 1.0f)},
        {"common/info_bg.png", Plate(1200, 250, 48, Colour{0.10f, 0.07f, 0.05f, 0.92f},
                                     Colour{0.16f, 0.11f, 0.07f, 0.92f}, 6)},
        {"common/MessageWindow.png", Plate(256, 256, 40, kDarkWood, Colour{0.27f, 0.17f, 0.09f, 0.96f}, 6)},
        {"common/window_bg.png", ConnectionPanel()},
        {"common/slider_left1.png", TrackCap(-1)},
        {"common/slider_center1.png", TrackMiddle()},
        {"common/slider_right1.png", TrackCap(1)},
        {"common/slider_fill1.png", TrackFill()},
        {"common/slidingPoint.png", Knob()},
        {"common/progressLabel.png", Bubble()},
        {"common/progressBar/bg.png", BarBackground()},
        {"common/progressBar/normal_bar.png", BarCover()},
        {"achievements/tab_bg.png", TabBackground()},
        {"achievements/tab_decor.png", TabDecoration()},
        {"common/tab_shadow_center.png", TabShadow(16, 0)},
        {"common/tab_shadow_left.png", TabShadow(10, 1)},
        {"common/tab_shadow_right.png", TabShadow(10, -1)},
    };
    for (const Picture& picture : pictures)
        if (!WriteLowerCase(rom, picture.name, picture.image))
            return false;
    return true;
}

} // namespace UiArt
