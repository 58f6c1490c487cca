#pragma once

class ParametersParser;

// The unattended runs of the command line, each given the parsed command line;
// they log their progress and errors and return 0 or -1. Failures of the
// controller and the tools leave them as exceptions.
int runImposition(const ParametersParser& parser);
int runImpositionTest(const ParametersParser& parser);
int runRasterize(const ParametersParser& parser);
int runInternalTests(const ParametersParser& parser);
int runRasterPdf(const ParametersParser& parser);
