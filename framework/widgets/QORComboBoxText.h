#pragma once
// A drop-down selector of texts: a caption button above a text scroll list
// of strings, opened and closed with a short vertical scale animation. The
// owner hands it the gestures and tells it when the button was tapped.
#include "BraskGestureEvent.h"
#include "BraskSoftLink.h"
#include "QORButton.h"
#include "QORTextScrollArea.h"

#include <vector>

namespace QOR {

class Scene;

class ComboBoxText : public Component {
public:
    static constexpr int kFontSize = 50;
    static constexpr int kEntryHeight = 100;

    ComboBoxText(Scene* scene, const Brask::String& buttonImage, const Brask::String& caption,
                 const std::vector<Brask::String>& items);

    // Opens a hidden list.
    void OnButtonTaped();
    // Closes a shown list.
    void HideList();
    // Takes the text as the selection and closes an open list.
    void OnItemSelect(int index, const Brask::String& text);
    // Takes the entry as the selection; the list stays as it is.
    void SelectItemByIndex(int index);
    // Taps select (false); drags scroll the list (true).
    bool ProcessGesture(const Brask::GestureEvent* event);

    int GetSelectedIndex() const { return selectedIndex; }
    bool IsListHidden() const { return listHidden; }
    Button* GetButton() const { return button.get(); }
    TextScrollArea* GetList() const { return list.get(); }

private:
    int32_t selectedIndex = 0;
    Brask::SoftLinkPtr<Scene> scene;
    bool listHidden = true;
    Brask::Ptr<Button> button;
    Brask::Ptr<TextScrollArea> list;
};

} // namespace QOR
