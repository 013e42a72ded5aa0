#pragma once
// One row of the language list, drawn by the row's kind: a language (its
// name, and for a pack its state: downloading, or an update to fetch with a
// mark while selected), the community divider and the information row (a
// heading label instead of the row picture), or the row saying the packs
// are being fetched or come soon. Pack names are shown as they are, never
// as markup.
#include "QORUIComponent.h"

namespace QOR {
class Area;
class UITextArea;
}

namespace VURN {

class Label;
struct LangData;

class LanguageItem : public QOR::UIComponent {
public:
    static const char* const CLASS_NAME; // "LanguageItem"
    static const char* const ROW_PICTURE;          // "lobby/tutorial_chapter_button.png"
    static const char* const SELECTED_ROW_PICTURE; // "lobby/running_session_selected.png"
    static const char* const DIMMED_ROW_PICTURE;   // "lobby/running_session.png"
    static const char* const UPDATE_MARK_PICTURE;  // "common/exclamation_mark.png"

    LanguageItem();
    ~LanguageItem() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    void SetSize(float width, float height) override;
    void UpdateUIState() override {}
    // Draws the row by its kind and whether it is selected.
    void Set(const LangData& row, bool selected);
    QOR::UITextArea* GetName() const { return name.get(); }
    QOR::UITextArea* GetStatus() const { return status.get(); }
    QOR::Area* GetUpdateMark() const { return updateMark.get(); }
    // Null until a divider or information row needed it.
    Label* GetHeader() const { return header.get(); }

private:
    Brask::String Text(const char* key) const;
    void ShowHeader(const LangData& row);

    Brask::Ptr<QOR::UITextArea> name;
    Brask::Ptr<QOR::UITextArea> status;
    Brask::Ptr<QOR::Area> updateMark;
    Brask::Ptr<Label> header;
};

} // namespace VURN
