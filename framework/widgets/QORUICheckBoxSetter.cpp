/*
 * Adds the check box parameters to those of the text area, each with a function that applies a
 * config value and one that reads it back. The table is filled at the first call, and its
 * functions look up the component only when they run. The icons are read back from names kept in
 * the setter, the other two values from the box itself.
 */
#include "QORUICheckBoxSetter.h"

#include "QORUICheckBox.h"

namespace QOR {

using Brask::Config;
using Brask::Ptr;

namespace {

UICheckBox* AsCheckBox(Component* component) {
    return (component && component->Is(UICheckBox::CLASS_NAME)) ? static_cast<UICheckBox*>(component) : nullptr;
}

} // namespace

const Brask::ConfigParamsDefinitions& UICheckBoxSetter::GetSetDefinitions() {
    // A filled table is returned as it is; going on would add the definitions a second time.
    if (!setDefinitions.GetDefinitions().empty())
        return setDefinitions;
    UITextAreaSetter::GetSetDefinitions();
    setDefinitions.Add(Definition(
        "icons", {Config::TYPE_STRING, Config::TYPE_STRING}, "[unchecked image, checked image]",
        [this](Config* v) {
            UICheckBox* box = AsCheckBox(component.get());
            // A value that is no sequence or has fewer than two elements is passed over with true
            // and leaves the icons as they were.
            if (!box || !v->IsSeq() || v->GetSize() < 2)
                return true;
            // The names are kept because the function below reads them back from here; images
            // given straight to the box's SetIcon do not show up there.
            uncheckedIconName = (*v)[0].AsString();
            checkedIconName = (*v)[1].AsString();
            box->SetIcon(uncheckedIconName, checkedIconName);
            return true;
        },
        [this]() -> Ptr<Config> {
            // One name is enough to write the pair, with the other left empty, so the order of the
            // two holds.
            if (uncheckedIconName.isEmpty() && checkedIconName.isEmpty())
                return nullptr;
            Ptr<Brask::ConfigSequence> seq(new Brask::ConfigSequence());
            seq->AddScalar(uncheckedIconName);
            seq->AddScalar(checkedIconName);
            return Ptr<Config>(seq.get());
        }));
    setDefinitions.Add(Definition(
        "checked", {Config::TYPE_BOOL}, "the state",
        [this](Config* v) {
            // SetChecked refreshes the look and sends no event, so loading a layout does not look
            // like a user's toggle.
            if (UICheckBox* box = AsCheckBox(component.get()))
                box->SetChecked(v->AsBool());
            return true;
        },
        [this]() -> Ptr<Config> {
            UICheckBox* box = AsCheckBox(component.get());
            return box ? Ptr<Config>(new Brask::ConfigScalar(box->IsChecked())) : nullptr;
        }));
    setDefinitions.Add(Definition(
        "icon_label_offset", {Config::TYPE_FLOAT}, "gap between the icon and the text",
        [this](Config* v) {
            // Only stores the number; the text moves with the next UpdateLabel.
            if (UICheckBox* box = AsCheckBox(component.get()))
                box->SetIconLabelOffset(v->AsFloat());
            return true;
        },
        [this]() -> Ptr<Config> {
            UICheckBox* box = AsCheckBox(component.get());
            return box ? Ptr<Config>(new Brask::ConfigScalar(box->GetIconLabelOffset())) : nullptr;
        }));
    return setDefinitions;
}

} // namespace QOR
