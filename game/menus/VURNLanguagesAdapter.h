#pragma once
// The rows of the settings' language list: the built-in languages, each
// shown by its own name in its own script.
#include "QORUIListAdapter.h"

#include <vector>

namespace VURN {

// One row of the language list.
struct LangData {
    Brask::String code; // "EN" and the like
    Brask::String name; // the language's own name
    bool selectable = true;
};

class LanguagesAdapter : public QOR::UIListAdapter {
public:
    // The built-in languages in list order.
    static const std::vector<LangData>& BuiltIns();
    // True for the code of a built-in language.
    static bool IsBuiltIn(const Brask::String& code);

    LanguagesAdapter();

    void AddLanguage(const Brask::String& code, const Brask::String& name, bool selectable);
    int GetCount() override { return int(rows.size()); }
    // A language item (reused when one is given), list width x 140.
    Brask::Ptr<QOR::Component> GetComponent(int position, QOR::Component* view, QOR::Component* parent,
                                            bool selected) override;
    // Only selectable rows with a language code.
    bool Select(int position) override;
    // The first row of that code, or -1.
    int GetLangPosition(const Brask::String& code) const;
    // The row's code, or "unknown" outside the rows.
    Brask::String GetCode(int position) const;
    const std::vector<LangData>& GetRows() const { return rows; }

private:
    std::vector<LangData> rows;
};

} // namespace VURN
