#pragma once
// The game's one-line text input field: a framework input box in the
// title font, drawn over a three-piece frame (rounded left and right
// squares and a stretched centre) that it keeps behind its text.
#include "QORMultiArea.h"
#include "QORUIInputBox.h"

namespace VURN {

class LabelInput : public QOR::UIInputBox {
public:
    static const char* const CLASS_NAME; // "LabelInput"
    static constexpr const char* kFrameStem = "common/inputLabel";

    LabelInput(const Brask::String& hint, float x, float y, float width, float height);
    ~LabelInput() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // A width below twice the height becomes twice the height plus 10, so
    // the two square ends always fit.
    void SetSize(float width, float height) override;

    QOR::MultiArea* GetFrame() const { return frame.get(); }

private:
    Brask::Ptr<QOR::MultiArea> frame;
};

} // namespace VURN
