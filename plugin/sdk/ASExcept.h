#pragma once

// Host error codes and the host raise.

#include "plugin/sdk/ASTypes.h"

// Severity in bits 28-31, system in bits 16-23, the error within its system in
// bits 0-15.
typedef ASInt32 ASErrorCode;

enum ASErrSystem : ASInt32 {
    ErrSysNone = 0,
    ErrSysCos = 1,
    ErrSysCosSyntax = 2,
    ErrSysPDDoc = 3,
    ErrSysPDPage = 4,
    ErrSysPDModel = 5,
    ErrSysAcroView = 6,
    ErrSysPage = 7,
    ErrSysFontSvr = 8,
    ErrSysRaster = 9,
    ErrSysASFile = 10,
    ErrSysXtnMgr = 11,
    ErrSysXtn = 12,
    ErrSysMDSystem = 13,
    ErrSysMDApp = 14,
    ErrSysPDFX = 15,
    ErrSysPDFEdit = 16,
    ErrSysPDSEdit = 17,
    ErrSysPDMetadata = 18,
};

enum ASErrSeverity : ASInt32 {
    ErrNoError = 0,
    ErrWarning = 1,
    ErrSuppressable = 2,
    ErrSilent = 3,
    ErrAlways = 4,
};

constexpr ASErrorCode ErrBuildCode(ASInt32 severity, ASInt32 system, ASInt32 error)
{
    return static_cast<ASErrorCode>((static_cast<ASUns32>(severity & 0xF) << 28) |
                                    (static_cast<ASUns32>(system & 0xFF) << 16) | static_cast<ASUns32>(error & 0xFFFF));
}

constexpr ASInt32 ErrGetSeverity(ASErrorCode code)
{
    return static_cast<ASInt32>((static_cast<ASUns32>(code) >> 28) & 0xF);
}

constexpr ASInt32 ErrGetSystem(ASErrorCode code)
{
    return static_cast<ASInt32>((static_cast<ASUns32>(code) >> 16) & 0xFF);
}

constexpr ASInt32 ErrGetCode(ASErrorCode code)
{
    return static_cast<ASInt32>(static_cast<ASUns32>(code) & 0xFFFF);
}

// What a host call throws when it fails. The host and its plug-ins must agree
// on this one type, so it keeps default visibility in both.
class __attribute__((visibility("default"))) ASException
{
public:
    explicit ASException(ASErrorCode code)
        : m_code(code)
    {
    }

    ASErrorCode code() const { return m_code; }

private:
    ASErrorCode m_code;
};

// Runs body in a host exception frame: a raise inside it is caught and handler
// runs; ASGetExceptionErrorCode answers the raise's code while it does.
typedef void (*ASFrameBodyProc)(void* clientData);
typedef void (*ASFrameHandlerProc)(void* clientData);
