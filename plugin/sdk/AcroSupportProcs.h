/*
 * Lists the host calls that turn a path specification into a path name, lead from an open file
 * back to its path, and read bytes through a stream. A path name belongs to a file system, so the
 * two travel together from creation to release. The calls lean on other tables: atoms come from
 * Core and the text that receives a device-independent path from ASExtra.
 */
#pragma once

// AcroSupport: file systems, path names, files and read streams.

#include "plugin/sdk/ASTypes.h"

// For a file's path, ASFileGetFileSys answers the file system that ASFileSysReleasePath needs
// beside the acquired path name. ASStmRead counts in items and not bytes: with itemSize 1 and
// itemCount 4096 the buffer must hold 4096 bytes and the answer is a byte count.
#define ACROSUPPORT_PROCS(P)                                                                                           \
    P(ASFileSys, ASGetDefaultFileSys, ())                                                                              \
    P(ASFileSys, ASGetDefaultFileSysForPath, (ASAtom pathSpecType, const void* pathSpec))                              \
    P(ASPathName, ASFileSysCreatePathName,                                                                             \
      (ASFileSys fileSys, ASAtom pathSpecType, const void* pathSpec, const void* mustBeZero))                          \
    P(void, ASFileSysReleasePath, (ASFileSys fileSys, ASPathName path))                                                \
    P(ASInt32, ASFileSysDIPathFromPathEx,                                                                              \
      (ASFileSys fileSys, ASPathName path, ASPathName relativeToThisPath, ASText diPathText))                          \
    P(ASFileSys, ASFileGetFileSys, (ASFile file))                                                                      \
    P(ASPathName, ASFileAcquirePathName, (ASFile file))                                                                \
    P(ASStm, ASMemStmRdOpen, (const char* data, ASUns32 length))                                                       \
    P(ASTArraySize, ASStmRead, (char* buffer, ASTArraySize itemSize, ASTArraySize itemCount, ASStm stm))               \
    P(void, ASStmClose, (ASStm stm))
