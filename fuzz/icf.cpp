// The platform's ".icf" configuration reader: the input is one file's text,
// read for a fixed device, then a few settings are looked up. A bad line is
// refused with an assertion report, which answers "continue" here.
#include "FuzzSupport.h"

#include "s3eConfig.h"
#include "s3eConfig_internal.h"

namespace {

int32 ContinueOnAssertion(const char*, const char*, const char*, int32, const char*, s3eBool) {
    return IW_ASSERT_CONTINUE;
}

s3eConfigDeviceIdentity Device() {
    s3eConfigDeviceIdentity id;
    id.m_OSName = "LINUX";
    id.m_DeviceClass = "LINUX_GENERIC";
    id.m_DeviceId = 1234;
    id.m_Runtime = "";
    id.m_ArchFamily = "X86";
    id.m_Model = "desktop";
    id.m_OSVersion = (6 << 16) | 1;
    return id;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    IwAssertRegisterCallback(ContinueOnAssertion);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16))
        return 0;
    s3eConfigInit();
    s3eConfigReadText(reinterpret_cast<const char*>(data), size, Device(), "fuzz.icf");
    char value[S3E_CONFIG_STRING_MAX];
    int32 number = 0;
    for (const char* key : {"MemSize", "WinWidth", "DispFixRot", "RendererType", "a", "W"}) {
        s3eConfigGetString("S3E", key, value);
        s3eConfigGetInt("S3E", key, &number);
        s3eConfigGetString("GAME", key, value);
    }
    s3eConfigTerminate();
    return 0;
}
