#pragma once
// One row of the language list: the language's name on a row picture that
// marks the selected row.
#include "QORUIComponent.h"

namespace QOR {
class UITextArea;
}

namespace VURN {

struct LangData;

class LanguageItem : public QOR::UIComponent {
public:
    static const char* const CLASS_NAME; // "LanguageItem"
    static const char* const ROW_PICTURE;          // "lobby/tutorial_chapter_button.png"
    static const char* const SELECTED_ROW_PICTURE; // "lobby/running_session_selected.png"
    static const char* const DIMMED_ROW_PICTURE;   // "lobby/running_session.png"

    LanguageItem();
    ~LanguageItem() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void SetSize(float width, float height) override;
    // Draws the row: its name, and its picture by selection.
    void Set(const LangData& row, bool selected);
    QOR::UITextArea* GetName() const { return name.get(); }

private:
    Brask::Ptr<QOR::UITextArea> name;
};

} // namespace VURN
