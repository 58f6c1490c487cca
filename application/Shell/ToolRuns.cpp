// The command-line runs of the developer test tools: page images, the engine's
// test files and a rasterised copy of a PDF.
#include "application/Shell/CommandLineRuns.h"

#include "PDF/Objects/IPDFLibrary.h"
#include "PDF/Objects/Services.h"
#include "application/Shell/ParametersParser.h"
#include "application/Shell/StartupOptions.h"
#include "basics/SameFile.h"
#include "toolbox/logger/log.h"
#include "tools/PageRasters.h"
#include "tools/TestPDFs.h"

#include <QFileInfo>

using toolbox::logger::error;
using toolbox::logger::info;

namespace {

// The engine in use, which the runs log beside the name given with --engine, so that a difference
// between the two shows in the log.
QString activeEngineName()
{
    return QString::fromStdString(pdf::Services::library()->getName());
}

} // namespace

// The caller must have made sure that a file is named: first() needs a list that is not empty.
// File names after the first are not looked at.
int runRasterize(const ParametersParser& parser)
{
    const QString source = parser.filenames().first();
    // Refuses a directory as well as a missing file; a link counts as what it points to.
    if (!QFileInfo(source).isFile()) {
        error() << "Source file doesn't exist";
        return -1;
    }
    // Without --prefix the images take the source's name up to its last dot and without its
    // directory: "in/a.b.pdf" gives "a.b".
    const QString prefix = parser.arg(QStringLiteral("prefix"), QFileInfo(source).completeBaseName());
    // A PDF point is 1/72 inch, so the default gives one pixel per point: a page of 595 x 842
    // points becomes about 595 x 842 pixels.
    const int dpi = intOption(parser, QStringLiteral("dpi"), 72);
    const int from = intOption(parser, QStringLiteral("from"), 1);
    const int count = intOption(parser, QStringLiteral("count"), -1);
    test::rasterizePages(pdf::Services::instance(), source, prefix, dpi, from, count);
    return 0;
}

// Both directories are optional here: one that is not given is passed on as an empty string.
int runInternalTests(const ParametersParser& parser)
{
    const QString resources = parser.arg(QStringLiteral("resources"), QString());
    const QString output = parser.arg(QStringLiteral("output_dir"), QString());
    info() << "Generating PDF files to test internal PDF library";
    info() << "\tengine = " << activeEngineName() << " (passed {" << StartupOptions::instance().engineName() << "})";
    info() << "\tresources = " << resources;
    info() << "\toutput = " << output;
    test::generateTestPDFs(pdf::Services::instance(), resources, output);
    return 0;
}

// The first name is the input and the second the output; further names are ignored. The checks
// that return -1 all come before generateRasterizedPDF, so a refused run leaves the output file as
// it was.
int runRasterPdf(const ParametersParser& parser)
{
    const QStringList& files = parser.filenames();
    if (files.size() < 2) {
        error() << "There must be input and output PDF files for --raster-pdf command\n";
        return -1;
    }
    if (!QFileInfo(files[0]).isFile()) {
        error() << "Source file doesn't exist";
        return -1;
    }
    // The copy would replace the vector content it was made from.
    if (aux::isSameFile(files[0], files[1])) {
        error() << "Error: destination file is the same as the source file";
        return -1;
    }
    const int dpi = intOption(parser, QStringLiteral("dpi"), 72);
    info() << "Generating rasterized PDF file to test raster-cache";
    info() << "\tengine = " << activeEngineName() << " (passed " << StartupOptions::instance().engineName() << ")";
    info() << "\tfile = " << files[0];
    info() << "\tdpi = " << dpi;
    info() << "\toutput file = " << files[1];
    test::generateRasterizedPDF(pdf::Services::instance(), files[0], files[1], dpi);
    return 0;
}
