#pragma once
// The skeleton of a text field: it stores its text and accepts taps and
// touches, but draws only its background and reacts to nothing.
#include "QORArea.h"

namespace QOR {

class LabelInput : public Area {
public:
    static const char* const CLASS_NAME; // "LabelInput"

    LabelInput();

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    virtual void SetText(const char* value);
    virtual const char* GetText() const;
    // Each reports false: the field takes no gesture.
    virtual bool onTap(float x, float y);
    virtual bool onTouchStart(int touch, float x, float y);
    virtual bool onTouchMove(int touch, float x, float y);
    virtual bool onTouchEnd(int touch, float x, float y);

    Brask::String maskText{"*"};

private:
    Brask::String text;
};

} // namespace QOR
