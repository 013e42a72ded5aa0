/*
 * Builds the language list row by row and hands a row to the list as a LanguageItem when asked.
 * The constructor puts in the built-in languages; the other Add methods append at the end, so the
 * order of the calls is the order on screen. Rows that stand for no language share the code
 * "unknown", and their flags tell them apart.
 */
#include "VURNLanguagesAdapter.h"

#include "VURNLanguageItem.h"
#include "VURNTextTables.h"

namespace VURN {

namespace {

constexpr float kRowHeight = 140;

LangData Row(const Brask::String& code, const Brask::String& name, bool selectable,
             const Brask::Ptr<QOR::DownloadedLanguage>& pack = nullptr, bool busy = true, bool information = false) {
    LangData row;
    row.code = code;
    row.name = name;
    row.selectable = selectable;
    row.pack = pack;
    row.busy = busy;
    row.information = information;
    return row;
}

} // namespace

const std::vector<LangData>& LanguagesAdapter::BuiltIns() {
    // Filled on the first call and kept for the life of the program, so IsBuiltIn and the
    // constructor read the same rows in the same order.
    static const std::vector<LangData> kBuiltIns = [] {
        std::vector<LangData> rows;
        for (const BuiltInLanguage& language : kBuiltInLanguages)
            rows.push_back(Row(language.code, language.name, true));
        return rows;
    }();
    return kBuiltIns;
}

bool LanguagesAdapter::IsBuiltIn(const Brask::String& code) {
    for (const LangData& each : BuiltIns())
        if (each.code == code)
            return true;
    return false;
}

LanguagesAdapter::LanguagesAdapter() {
    for (const LangData& each : BuiltIns())
        AddLanguage(each.code, each.name, each.selectable);
    SetReady(true);
}

void LanguagesAdapter::AddLanguage(const Brask::String& code, const Brask::String& name, bool selectable) {
    rows.push_back(Row(code, name, selectable));
}

void LanguagesAdapter::AddCommunityDivider() { rows.push_back(Row("unknown", "", false)); }

void LanguagesAdapter::AddCustomLang(const Brask::Ptr<QOR::DownloadedLanguage>& pack) {
    if (pack)
        rows.push_back(Row(pack->id, pack->name, true, pack));
}

// The row is made selectable although Select refuses its code: that flag is what tells it from the
// divider in MarkCommunityUnreachable. Unreachable wins over busy, so (true, true) gives busy =
// false.
void LanguagesAdapter::AddCommunityLoading(bool busy, bool unreachable) {
    rows.push_back(Row("unknown", "", true, nullptr, busy && !unreachable));
    rows.back().unreachable = unreachable;
}

bool LanguagesAdapter::MarkCommunityUnreachable() {
    for (LangData& row : rows) {
        if (row.code != "unknown" || !row.selectable || row.pack || row.information)
            continue;
        row.busy = false;
        row.unreachable = true;
        return true;
    }
    return false;
}

void LanguagesAdapter::AddCustomInfo() { rows.push_back(Row("unknown", "", false, nullptr, false, true)); }

// The pointer leads into the vector; adding a row may move the rows, so it must not be kept across
// an Add call.
const LangData* LanguagesAdapter::GetRow(int position) const {
    return position >= 0 && position < int(rows.size()) ? &rows[size_t(position)] : nullptr;
}

Brask::Ptr<QOR::Component> LanguagesAdapter::GetComponent(int position, QOR::Component* view, QOR::Component* parent,
                                                          bool selected) {
    if (position < 0 || position >= GetCount())
        return nullptr;
    Brask::Ptr<LanguageItem> item;
    // The class is checked first because static_cast checks nothing itself; a view of another
    // class is left alone and a new item made.
    if (view && view->Is(LanguageItem::CLASS_NAME))
        item = static_cast<LanguageItem*>(view);
    else
        item = new LanguageItem();
    item->SetSize(parent ? parent->GetWidth() : 1100, kRowHeight);
    item->Set(rows[size_t(position)], selected);
    return item;
}

bool LanguagesAdapter::Select(int position) {
    if (position == -1)
        // No row: the language in use has none. Refused, the list kept an
        // earlier choice selected and the tab's OK applied it.
        return true;
    return position >= 0 && position < GetCount() && rows[size_t(position)].code != "unknown" &&
           rows[size_t(position)].selectable;
}

// Asked for "unknown", this finds the first special row, not a language.
int LanguagesAdapter::GetLangPosition(const Brask::String& code) const {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].code == code)
            return int(i);
    return -1;
}

Brask::String LanguagesAdapter::GetCode(int position) const {
    return position >= 0 && position < int(rows.size()) ? rows[size_t(position)].code : Brask::String("unknown");
}

} // namespace VURN
