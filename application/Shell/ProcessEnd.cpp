/*
 * Flushes the C++ streams, the C streams and the log by hand because std::_Exit runs neither exit
 * handlers nor static destructors.
 */
#include "application/Shell/ProcessEnd.h"

#include "application/Shell/RunOutcomeRecord.h"

#include "toolbox/logger/log.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

void endProcessAtOnce(int exitCode)
{
    sendRunOutcome(exitCode);
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    toolbox::logger::log::instance().reset();
    std::_Exit(exitCode);
}
