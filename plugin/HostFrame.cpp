/*
 * Bridges the host's exception frames, which take a plain function and a data pointer, to
 * std::function, and puts a raise into words. runReportingRaise builds on runInHostFrame and reads
 * the raise's text inside the handler, while the host still knows which raise is being handled.
 */
#include "plugin/HostFrame.h"

#include "plugin/sdk/PICalls.h"

namespace acrobat {
namespace {

void runFunction(void* function)
{
    (*static_cast<const std::function<void()>*>(function))();
}

std::string systemName(ASInt32 system)
{
    static const char* const names[] = {"ErrSysNone",    "ErrSysCos",      "ErrSysCosSyntax", "ErrSysPDDoc",
                                        "ErrSysPDPage",  "ErrSysPDModel",  "ErrSysAcroView",  "ErrSysPage",
                                        "ErrSysFontSvr", "ErrSysRaster",   "ErrSysASFile",    "ErrSysXtnMgr",
                                        "ErrSysXtn",     "ErrSysMDSystem", "ErrSysMDApp",     "ErrSysPDFX",
                                        "ErrSysPDFEdit", "ErrSysPDSEdit",  "ErrSysPDMetadata"};
    // The names stand in the order of the host's constants, so the number is the index: 0 gives
    // "ErrSysNone", while -1 or a number past the last gives "Unknown".
    return system >= 0 && system <= ErrSysPDMetadata ? names[system] : "Unknown";
}

std::string severityName(ASInt32 severity)
{
    static const char* const names[] = {"ErrNoError", "ErrWarning", "ErrSuppressable", "ErrSilent", "ErrAlways"};
    // Out of range gives an empty text, so the message then reads "severity = , code = ".
    return severity >= ErrNoError && severity <= ErrAlways ? names[severity] : "";
}

} // namespace

void runInHostFrame(const std::function<void()>& body, const std::function<void()>& onRaise)
{
    // An empty onRaise is passed as no handler, since calling an empty std::function would throw
    // std::bad_function_call.
    ASRunInExceptionFrame(&runFunction, const_cast<std::function<void()>*>(&body), onRaise ? &runFunction : nullptr,
                          const_cast<std::function<void()>*>(&onRaise));
}

void runReportingRaise(const std::function<void()>& body, const std::string& message,
                       const toolbox::error::caller& where, int type)
{
    runInHostFrame(body,
                   [&] { toolbox::error::report(message, debug::GetCurrentExceptionMessageString(), where, type); });
}

namespace debug {

std::string GetCurrentExceptionMessageString()
{
    const ASErrorCode code = ASGetExceptionErrorCode();
    // Zeroed, so that the text is an empty string if the host writes nothing.
    char text[1024] = {};
    ASGetErrorString(code, text, sizeof text);
    return "Error occurred, system = " + systemName(ErrGetSystem(code)) +
           ", severity = " + severityName(ErrGetSeverity(code)) + ", code = " + std::to_string(ErrGetCode(code)) +
           ", error text = " + text;
}

} // namespace debug
} // namespace acrobat
