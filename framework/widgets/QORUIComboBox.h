#pragma once
// An input box with a list of suggestions: while the box holds the focus
// and its text is not empty, the strings of its adapter show in a list
// right below (or above) the box; choosing one puts it into the box. The
// owner fills the adapter, typically on "UIInputChangeEvent". The list
// grows with its content up to about ten rows and the room between the box
// and the top of the screen.
#include "QORUIInputBox.h"
#include "QORUIScrollList.h"
#include "QORUIStringAdapter.h"

namespace QOR {

class UIComboBox : public UIInputBox, public UIDataSetObserver {
public:
    static const char* const CLASS_NAME; // "UIComboBox"

    enum ExpandDirection : int32_t { EXPAND_DOWN = 0, EXPAND_UP = 1 };

    UIComboBox();
    UIComboBox(const char* hint, TextfitType fit, const char* fontName);
    UIComboBox(const char* hint, Brask::Texture* background, TextfitType fit, const char* fontName);
    UIComboBox(const char* hint, const char* backgroundImage, TextfitType fit, const char* fontName);
    UIComboBox(const char* hint, uint8_t r, uint8_t g, uint8_t b, uint8_t a, TextfitType fit, const char* fontName);
    // Leaves the adapter's observers: the adapter may outlive the box and
    // would otherwise tell a dead box of its next change.
    ~UIComboBox() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    void SetAdapter(UIStringAdapter* adapter);
    UIStringAdapter* GetAdapter() const { return adapter.get(); }
    void SetExpandDirection(ExpandDirection direction);
    // Shows the list when focused with text and a ready adapter, else hides it.
    void UpdateList();
    void ShowList();
    void HideList();
    UIScrollList* GetList() const { return dropDownList.get(); }

    void SetSize(float width, float height) override;
    void RebuildTransform(bool anim, uint32_t stamp) override;
    void UpdateUIState() override;
    void NotifyDataSetChanged() override { UpdateList(); }
    void NotifyDataSetInvalid() override { UpdateUIState(); }
    using UIComponent::ProcessGesture;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;

protected:
    void InitComboBox();

    Brask::Ptr<UIStringAdapter> adapter;
    Brask::Ptr<UIScrollList> dropDownList;
    ExpandDirection expandDirection = EXPAND_DOWN;
};

} // namespace QOR
