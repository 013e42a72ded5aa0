#include "BraskNetLogText.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace Brask {

namespace {
bool IsSecretKey(const char* key, size_t length) {
    std::string lower(key, length);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return (char)std::tolower(c); });
    return lower.find("token") != std::string::npos || lower.find("password") != std::string::npos;
}

// A copy in which secrets are masked; the message's own tree is untouched.
Ptr<Config> MaskedCopy(const Config* node, int depth) {
    if (!node || depth > Config::kMaxDepth)
        return nullptr;
    if (node->IsMap()) {
        Ptr<ConfigMapping> copy(new ConfigMapping());
        for (const auto& [key, child] : node->AsMapping().GetNodes()) {
            String name(key);
            if (IsSecretKey(name.c_str(), (size_t)name.getLength()))
                copy->Add(name.c_str(), new ConfigScalar("***"));
            else if (Ptr<Config> inner = MaskedCopy(child.get(), depth + 1))
                copy->Add(name.c_str(), inner.get());
        }
        return Ptr<Config>(copy.get());
    }
    if (node->IsSeq()) {
        Ptr<ConfigSequence> copy(new ConfigSequence());
        for (const Ptr<Config>& child : node->AsSeq())
            if (Ptr<Config> inner = MaskedCopy(child.get(), depth + 1))
                copy->Add(inner.get());
        return Ptr<Config>(copy.get());
    }
    return Ptr<Config>(const_cast<Config*>(node));
}
} // namespace

String NetLogTreeText(const Config* tree) {
    Ptr<Config> masked = MaskedCopy(tree, 0);
    String text;
    if (!masked || !masked->SaveAsJsonString(text, false))
        return "<no tree>";
    return text;
}

String NetLogUrlText(const char* url) {
    std::string text(url ? url : "");
    size_t cut = text.find_first_of("?#");
    if (cut != std::string::npos)
        text.resize(cut);
    return String(text.c_str());
}

} // namespace Brask
