#pragma once
// A component that draws the face image of a die value: the prefix
// followed by the value and ".png". Values below 1 show nothing. The face
// is looked up at the first drawing and kept.
#include "QORComponent.h"

namespace QOR {

class Dice : public Component {
public:
    static const char* const CLASS_NAME; // "Dice"

    Dice() = default;
    explicit Dice(const char* prefix);

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void DrawContent(DrawParams params) override;

    // The name of the face of a value.
    Brask::String GetFaceName() const;
    Brask::Texture* GetFaceTexture() const { return face.get(); }
    // A new value looks its face up again at the next drawing.
    void SetValue(int newValue);
    int GetValue() const { return value; }

private:
    int32_t value = 0;
    Brask::String prefix;
    Brask::Ptr<Brask::Texture> face;
};

} // namespace QOR
