#pragma once
// A dialog the server asks the client to show: a text and the label of its
// one button.
#include "BraskNetMessageObject.h"

namespace QOR {

class CustomClientDialogMsg : public Brask::NetMessageObject {
public:
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override;
    void Init(Brask::Config* tree) override;
    Brask::Ptr<Brask::Config> CreateDataConfig(int version) override;

    static bool _registeredInMessageFactory;

    Brask::String text;
    Brask::String button;
};

// "BRASK_CustomClientDialogMsg"
extern const char* const CustomClientDialogMsg_ClassName;

} // namespace QOR
