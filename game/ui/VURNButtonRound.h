#pragma once
// The game's text button with rounded ends: the state pictures are drawn by
// a three-patch frame child that also holds the centred label.
#include "VURNButton.h"

namespace VURN {

class ButtonRound : public Button {
public:
    enum Style : int32_t { Standard = 0, Secondary = 1, SecondaryAlt = 2 };

    explicit ButtonRound(Style style);
    ButtonRound(float width, Style style);
    ButtonRound(const Brask::String& text, Style style);
    // 123 high.
    ButtonRound(const Brask::String& text, float width, Style style);
    ButtonRound(const Brask::String& text, float width, float height, Style style);
    ~ButtonRound() override;

    // A width below twice the height becomes twice the height plus 10.
    virtual void Init(const char* text, float width, float height);
    void SetSize(float width, float height) override;
    void SetNormal() override;
    void SetPushed() override;
    void SetDisabled() override;
    void SetImage(const char* image);
    // A three-patch area of exactly the given size (the width rule of Init
    // is not applied); the text is not used.
    static Brask::Ptr<QOR::Area> CreateBut(const Brask::String& text, float width, float height);

    QOR::Area* GetFrame() const { return frame.get(); }
    Style GetStyle() const { return style; }

private:
    void ShowState(State value, const Brask::String& image);

    Brask::Ptr<QOR::Area> frame;
    Style style;
};

} // namespace VURN
