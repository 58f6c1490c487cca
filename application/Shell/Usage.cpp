/*
 * Logs a fixed help text at info level, one entry per line.
 */
#include "application/Shell/Usage.h"

#include "toolbox/logger/log.h"

void printUsage()
{
    // Neighbouring literals with no comma between them join into one entry, as for --rasterize; a
    // comma left out elsewhere would merge two lines.
    static const char* const lines[] = {
        "Usage: Folvane [options] [*.pdf]",
        "Where options are:",
        "  --impose [--project=] in.pdf out.pdf - impose from in.pdf to out.pdf",
        "  --rasterize [--engine=] [--dpi=] [--prefix=] [--from=X] [--count=Y] in.pdf - render from in.pdf to "
        "prefix-N.png sequence, one bitmap per source page",
        "  --help - show this help",
        "",
        "If run without options, default user interface pops up",
    };
    for (const char* line : lines)
        toolbox::logger::info() << line;
}
