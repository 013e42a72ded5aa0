#pragma once
// One challenge of a list: its identifier, difficulty, opponents, whether it
// can be played and its best result, plus the tile that shows it in the
// challenges list (the picture in a frame by difficulty, a state sign, and
// the float animation of the selected tile).
#include "BraskConfig.h"
#include "BraskString.h"
#include "QORArea.h"

#include <cstdint>
#include <vector>

namespace VURN {

class Challenge : public Brask::RefCount {
public:
    // The scale at which the list lays its tiles out.
    static constexpr float kTileScale = 0.53f;
    static constexpr float kTileWidth = 400.0f;
    static constexpr float kTileHeight = 388.0f;

    explicit Challenge(const Brask::String& id);
    ~Challenge() override = default;

    // {"challengeID": id, "bestResult": best result}.
    Brask::Ptr<Brask::Config> GetAsConfig() const;
    // Whether the active profile's folder holds "saves/<id>.events".
    bool SaveFileExists() const;
    bool IsWon() const { return bestResult >= 0; }

    // The picture ("d-" dimmed); a list's own identifier without a picture
    // of its own falls back to the base picture without "_exp" or "_mix".
    Brask::String GetImageFile(bool dimmed) const;
    // The frame of the difficulty. A difficulty without a frame of its own
    // (-1 when the list gives none) gets the plain frame: a frame named
    // after it does not exist and would draw as an empty box.
    static Brask::String GetFrameFile(int difficulty);
    // The state sign of an ordinary tile.
    Brask::String GetStateSign() const;

    // A new tile. One for an animation shows the state before the last game
    // (a just-won or just-opened challenge) with a hidden sign of the new one.
    Brask::Ptr<QOR::Area> CreateImageInList(bool forAnimation);
    // The shadow under the tile, one layer below it.
    void CreateShadow();

    void SetSelected();
    void SetDeselected();
    void RememberCoords();
    // Rise and float of the selected tile, settling back after a
    // deselection; dt in milliseconds.
    void UpdateAnim(float dt);
    // The new state sign fades in after the delay (seconds); the unlock also
    // shows the picture undimmed at once.
    void DoUnlockAnim(float delay);
    void DoCompletionAnim(float delay);

    Brask::String id;
    int32_t difficulty = -1;
    std::vector<Brask::String> opponentAvatars;
    bool open = false;
    int32_t bestResult = -1;
    Brask::String group;

    Brask::Ptr<QOR::Area> tile;
    Brask::Ptr<QOR::Area> shadow;
    Brask::Ptr<QOR::Area> picture;
    Brask::Ptr<QOR::Area> stateSign;
    Brask::Ptr<QOR::Area> fadeSign;
    Brask::Ptr<QOR::Area> frame;

    bool selected = false;
    float selectTime = 0.0f;
    float deselectTime = 1000.0f;
    bool animationDone = true;
    float homeX = 0.0f;
    float homeY = 0.0f;

private:
    void FadeInSign(float delay);
};

} // namespace VURN
