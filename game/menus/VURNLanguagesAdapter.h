#pragma once
// The rows of the settings' language list: the built-in languages, each
// shown by its own name in its own script, then the community packs below
// a divider (or a row saying they load or come soon) and a row of
// information while a built-in language is in use.
#include "QORDownloadedLanguage.h"
#include "QORUIListAdapter.h"

#include <vector>

namespace VURN {

// One row of the language list.
struct LangData {
    Brask::String code; // "EN", a pack's id; "unknown" for the special rows
    Brask::String name; // the language's own name; empty for the special rows
    bool selectable = true;
    Brask::Ptr<QOR::DownloadedLanguage> pack; // a pack row's record
    bool busy = true;         // the loading row: the list is still asked for
    bool unreachable = false; // the loading row: the list could not be fetched
    bool information = false; // the information row
};

class LanguagesAdapter : public QOR::UIListAdapter {
public:
    // The built-in languages in list order.
    static const std::vector<LangData>& BuiltIns();
    // True for the code of a built-in language.
    static bool IsBuiltIn(const Brask::String& code);

    LanguagesAdapter();

    void AddLanguage(const Brask::String& code, const Brask::String& name, bool selectable);
    void AddCommunityDivider();
    void AddCustomLang(const Brask::Ptr<QOR::DownloadedLanguage>& pack);
    void AddCommunityLoading(bool busy, bool unreachable = false);
    // The loading row, when there is one, says the list could not be
    // fetched; false without one.
    bool MarkCommunityUnreachable();
    void AddCustomInfo();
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
    // The row at `position`, or null.
    const LangData* GetRow(int position) const;

private:
    std::vector<LangData> rows;
};

} // namespace VURN
