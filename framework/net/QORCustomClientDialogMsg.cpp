/*
 * Carries a dialog's text and button label between the fields and the keys "text" and "btn". A key
 * missing from the received tree leaves its field unchanged, while writing puts out both keys even
 * when the strings are empty.
 */
#include "QORCustomClientDialogMsg.h"

#include "QORMessageReading.h"

namespace QOR {

const char* const CustomClientDialogMsg_ClassName = "BRASK_CustomClientDialogMsg";
bool CustomClientDialogMsg::_registeredInMessageFactory = false;

bool CustomClientDialogMsg::Is(const char* className) const {
    return className == CustomClientDialogMsg_ClassName || Brask::NetMessageObject::Is(className);
}
const char* CustomClientDialogMsg::GetQORClassName() const { return CustomClientDialogMsg_ClassName; }

void CustomClientDialogMsg::Init(Brask::Config* tree) {
    // Null for a missing tree or one that is not a mapping; the message then stays as it was.
    const Brask::ConfigMapping* data = MessageReading::Mapping(tree);
    if (!data)
        return;
    MessageReading::ReadString(*data, "text", text);
    MessageReading::ReadString(*data, "btn", button);
}

Brask::Ptr<Brask::Config> CustomClientDialogMsg::CreateDataConfig(int version) {
    Brask::Ptr<Brask::Config> tree = Brask::NetMessageObject::CreateDataConfig(version);
    Brask::ConfigMapping& out = MessageReading::Written(tree);
    out.AddScalar("text", text);
    out.AddScalar("btn", button);
    return tree;
}

} // namespace QOR
