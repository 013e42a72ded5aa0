// The game lobby's pictures, in the wood, gold and parchment of the game's
// frames:
//   backgrounds/krajina.jpg                      the landscape behind the lobby
//   lobby/lobby_top_right_corner[_iphonex].png   the corner plate under the counters
//   lobby/lobby_top_right_corner_btn[_iphonex].png   the ledge under "New Game"
//   common/button_spectate[_pushed].png          the round spectate button (an eye)
//   common/lobby_chat_notif.png                  the red unread-chat badge
//   common/frames/input_3patch.png               the text field (three-patch)
//   lobby/basic_frame_topless_without[_left].png the chat panel's frame, open at the top
//   lobby/basic_frame[_dark]_bottomless.png      a chat tab, open at the bottom
//   lobby/chat_overlay_left_right.png, chat_overlay_right_left.png,
//   lobby/frame_of_basic_frame.png               the panel's top edge beside the tabs
#include "UiArtGameLobby.h"

#include "ToolJpeg.h"
#include "UiArtDraw.h"

#include <cmath>
#include <cstdio>

namespace UiArt {

namespace {

const Colour kLobbyWood{0.36f, 0.22f, 0.11f, 1};
const Colour kLobbyDarkWood{0.22f, 0.13f, 0.06f, 1};
const Colour kLobbyGold{0.86f, 0.70f, 0.38f, 1};
const Colour kLobbyParchment{0.93f, 0.87f, 0.75f, 0.92f};
const Colour kLobbyDusk{0.55f, 0.45f, 0.33f, 0.95f};

float Mix(float a, float b, float t) { return a + (b - a) * t; }

// Rolling hills under an evening sky, fields in strips on the near slope.
Image Landscape() {
    const int w = 1024, h = 576;
    return Draw(w, h, [=](float x, float y, Colour& c) {
        const float v = (y + h / 2.0f) / h; // 0 at the top
        c = Colour{Mix(0.55f, 0.96f, v), Mix(0.70f, 0.82f, v), Mix(0.90f, 0.62f, v), 1};
        const float u = (x + w / 2.0f) / w;
        const float far = 0.52f + 0.05f * std::sin(u * 7.0f + 1.0f) + 0.03f * std::sin(u * 17.0f);
        Over(c, Colour{0.45f, 0.55f, 0.50f, 1}, std::clamp((v - far) * h, 0.0f, 1.0f));
        const float near = 0.66f + 0.06f * std::sin(u * 4.0f + 2.5f) + 0.02f * std::sin(u * 23.0f);
        if (v > near) {
            const float band = std::fmod((v - near) * 14.0f + u * 2.0f, 1.0f);
            const Colour field = band < 0.5f ? Colour{0.42f, 0.58f, 0.24f, 1} : Colour{0.70f, 0.62f, 0.30f, 1};
            Over(c, field, std::clamp((v - near) * h, 0.0f, 1.0f));
        }
        // The sun low over the far hills.
        Over(c, Colour{1.0f, 0.93f, 0.70f, 0.9f}, Cover(std::hypot(x - w * 0.22f, y + h * 0.02f) - 40));
    });
}

// The corner plate: dark wood with a gold line, rounded at the bottom left.
Image CornerPlate(int w, int h) {
    return Draw(w, h, [=](float x, float y, Colour& c) {
        // The box runs on past the top and right edges, so only the bottom left rounds.
        const float box = RoundedBox(x - 40, y - 40, w / 2.0f + 39, h / 2.0f + 39, 60);
        Over(c, kLobbyDarkWood, Cover(box));
        Over(c, kLobbyGold, Cover(box + 6));
        Over(c, kLobbyWood, Cover(box + 10));
    });
}

// The ledge under the "New Game" button: a wooden board on the plate.
Image ButtonLedge(int w, int h) {
    return Draw(w, h, [=](float x, float y, Colour& c) {
        const float box = RoundedBox(x, y, w / 2.0f - 1, h / 2.0f - 1, 36);
        Over(c, kLobbyDarkWood, Cover(box));
        Over(c, kLobbyGold, Cover(box + 4));
        Over(c, Colour{0.30f, 0.18f, 0.09f, 1}, Cover(box + 7));
    });
}

// A round button with an eye; `pushed` darkens it.
Image SpectateButton(bool pushed) {
    const int size = 180;
    const float shade = pushed ? 0.65f : 1.0f;
    return Draw(size, size, [=](float x, float y, Colour& c) {
        const float d = std::hypot(x, y) - (size / 2.0f - 1);
        Over(c, kLobbyGold, Cover(d));
        Over(c, Colour{0.20f * shade, 0.34f * shade, 0.48f * shade, 1}, Cover(d + 9));
        // The eye: two arcs meeting at the corners, an iris and a pupil.
        const float lid = std::max(std::hypot(x, y - 60) - 95, std::hypot(x, y + 60) - 95);
        Over(c, kLobbyParchment, Cover(lid));
        Over(c, kLobbyDarkWood, Cover(std::hypot(x, y) - 24));
        Over(c, Colour{1, 1, 1, 0.8f}, Cover(std::hypot(x + 8, y + 8) - 6));
    });
}

Image ChatBadge() {
    const int size = 74;
    return Draw(size, size, [=](float x, float y, Colour& c) {
        const float d = std::hypot(x, y) - (size / 2.0f - 1);
        Over(c, Colour{0.95f, 0.95f, 0.90f, 1}, Cover(d));
        // Light enough a red for the badge's black number (5.5 : 1; the
        // deeper red gave 3.8 : 1).
        Over(c, Colour{0.90f, 0.30f, 0.22f, 1}, Cover(d + 4));
    });
}

Image InputField() {
    return Draw(150, 100, [](float x, float y, Colour& c) {
        const float box = RoundedBox(x, y, 74, 49, 22);
        Over(c, kLobbyDarkWood, Cover(box));
        Over(c, Colour{0.98f, 0.95f, 0.88f, 1}, Cover(box + 4));
    });
}

// A frame of the chat panel, 90 x 90, cut in thirds: wood and gold around
// parchment. `openTop` / `openBottom` leave that side without a border;
// `squareLeft` keeps the top left corner square where a tab meets it.
Image ChatFrame(bool openTop, bool openBottom, bool squareLeft, const Colour& fill) {
    const int size = 90;
    return Draw(size, size, [=](float x, float y, Colour& c) {
        const float top = openTop ? -200.0f : 0.0f, bottom = openBottom ? 200.0f : 0.0f;
        const float cy = (top + bottom) / 2, half = 44 + (bottom - top) / 2;
        const float radius = squareLeft && x < 0 && y < 0 ? 2.0f : 24.0f;
        const float box = RoundedBox(x, y - cy, 44, half, radius);
        Over(c, kLobbyDarkWood, Cover(box));
        Over(c, kLobbyGold, Cover(box + 5));
        Over(c, kLobbyDarkWood, Cover(box + 8));
        Over(c, fill, Cover(box + 12));
    });
}

// The panel's top edge beside the tabs, 90 x 60, three-patch: the border
// band lies where the panel's frame begins (25 from the top). `rise`
// turns the band up into a tab's side at the left (-1) or right (1) end.
Image TopEdge(int rise) {
    return Draw(90, 60, [=](float x, float y, Colour& c) {
        float d = std::fabs(y + 30 - 31) - 6; // the band from 25 to 37
        if (rise != 0) {
            const float sideX = rise * (x - rise * 39);
            const float side = std::max(std::fabs(sideX) - 6, y + 30 - 37);
            d = std::min(d, side);
        }
        Over(c, kLobbyDarkWood, Cover(d));
        Over(c, kLobbyGold, Cover(d + 3));
    });
}

} // namespace

bool WriteGameLobbyPictures(const std::filesystem::path& rom) {
    const struct {
        const char* name;
        Image image;
    } pictures[] = {
        {"lobby/lobby_top_right_corner.png", CornerPlate(430, 155)},
        {"lobby/lobby_top_right_corner_iphonex.png", CornerPlate(473, 171)},
        {"lobby/lobby_top_right_corner_btn.png", ButtonLedge(385, 162)},
        {"lobby/lobby_top_right_corner_btn_iphonex.png", ButtonLedge(463, 130)},
        {"common/button_spectate.png", SpectateButton(false)},
        {"common/button_spectate_pushed.png", SpectateButton(true)},
        {"common/lobby_chat_notif.png", ChatBadge()},
        {"common/frames/input_3patch.png", InputField()},
        {"lobby/basic_frame_topless_without.png", ChatFrame(true, false, false, kLobbyParchment)},
        {"lobby/basic_frame_topless_without_left.png", ChatFrame(true, false, true, kLobbyParchment)},
        {"lobby/basic_frame_bottomless.png", ChatFrame(false, true, false, kLobbyParchment)},
        {"lobby/basic_frame_dark_bottomless.png", ChatFrame(false, true, false, kLobbyDusk)},
        {"lobby/chat_overlay_left_right.png", TopEdge(1)},
        {"lobby/chat_overlay_right_left.png", TopEdge(-1)},
        {"lobby/frame_of_basic_frame.png", TopEdge(0)},
    };
    for (const auto& picture : pictures)
        if (!WriteLowerCase(rom, picture.name, picture.image)) {
            std::fprintf(stderr, "uiartgen: cannot write %s\n", picture.name);
            return false;
        }
    if (!ToolImage::writeJpeg(rom / "backgrounds/krajina.jpg", Landscape(), 85)) {
        std::fprintf(stderr, "uiartgen: cannot write backgrounds/krajina.jpg\n");
        return false;
    }
    return true;
}

} // namespace UiArt
