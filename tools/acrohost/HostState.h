#pragma once

#include "plugin/sdk/HFT.h"
#include "tools/acrohost/Atoms.h"
#include "tools/acrohost/Menus.h"
#include "tools/acrohost/Registry.h"
#include "tools/acrohost/Viewer.h"
#include "tools/acrohost/content/PdeObjects.h"
#include "tools/acrohost/content/RecentCompressions.h"
#include "tools/acrohost/document/HostDocument.h"
#include "tools/acrohost/document/HostObjects.h"
#include "tools/acrohost/document/ReadStreams.h"
#include "tools/acrohost/tables/ErrorTexts.h"

#include <map>
#include <string>
#include <thread>
#include <vector>

namespace acrohost {

// Everything the host's table functions work on.
struct HostState
{
    std::thread::id mainThread = std::this_thread::get_id();
    Atoms atoms;
    ErrorTexts errors;
    // Codes of the raises whose handlers are running, innermost last.
    std::vector<ASErrorCode> handledRaises;

    Registry<ASExtension, std::string> extensions{"plug-in extension"};
    Registry<ASCallback, HostCallback> callbacks{"callback"};
    Registry<ASText, std::string> texts{"host text"};
    Registry<ASCab, HostCabinet> cabinets{"cabinet"};
    Registry<ASStm, ReadStream> streams{"stream"};
    Registry<ASPathName, std::string> paths{"path name"};
    Registry<PDDoc, HostDocument> documents{"document"};
    Registry<PDPage, HostPage> pages{"page"};
    // The Cos objects of the optional-content groups handed out, each once.
    Registry<PDOCG, CosObj> groups{"optional-content group"};
    std::map<ASUns64, PDOCG> groupHandles;
    // Holds the Cos objects that belong to no document of the plug-in's.
    PDDoc hostObjects = nullptr;
    PdeObjects pde;
    // By the Cos handle of the page's dictionary.
    std::map<ASUns64, AcquiredPageContent> pageContents;
    RecentCompressions compressions;
    Viewer viewer;
    Menus menus;
};

enum class HostAccess { Ready, NoHost, OffMainThread };

// Whether the calling thread may use the running host.
HostAccess hostAccess();

// The state of the running host; throws Failure unless hostAccess() is Ready.
HostState& hostState();

} // namespace acrohost
