#pragma once

// The host's implementations of the table functions, named as the plug-in
// calls them. They throw Failure or mupdf::Error; the tables turn both into
// host raises.

#include "plugin/sdk/HFT.h"

#define ACROHOST_DECLARE(ret, name, params) ret name params;

namespace acrohost::api {

CORE_PROCS(ACROHOST_DECLARE)
ACROSUPPORT_PROCS(ACROHOST_DECLARE)
ASEXTRA_PROCS(ACROHOST_DECLARE)
COS_PROCS(ACROHOST_DECLARE)
PDMODEL_PROCS(ACROHOST_DECLARE)
PDMETADATA_PROCS(ACROHOST_DECLARE)
PDFEDITREAD_PROCS(ACROHOST_DECLARE)
PDFEDITWRITE_PROCS(ACROHOST_DECLARE)
PAGEPDECONTENT_PROCS(ACROHOST_DECLARE)
PDSYSFONT_PROCS(ACROHOST_DECLARE)
ACROVIEW_PROCS(ACROHOST_DECLARE)

} // namespace acrohost::api

#undef ACROHOST_DECLARE
