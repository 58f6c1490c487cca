#pragma once

#include "PDF/Objects/Color.h"
#include "PDF/Objects/EnginePointers.h"

#include <memory>
#include <string>
#include <vector>

// The developer check that colours of every colour-space family come back
// unchanged from the host editor's conversion there and back.
namespace test {

namespace pdfl {

// The engine under test, with one document of its own for the run.
class ILibAccess
{
public:
    // Releases the colour manager, the document and the engine, in this order.
    virtual ~ILibAccess() = default;
    virtual void initialize() = 0;
    virtual pdf::IPDFDocumentPtr document() const = 0;
    virtual pdf::IPDFDocumentColorManagerPtr colorManager() const = 0;
    virtual pdf::ColorPtr convertColor(const pdf::ColorPtr& color) = 0;
};

// Everything but the conversion: makes a new empty document of the engine on construction.
class LibAccess : public ILibAccess
{
public:
    explicit LibAccess(pdf::IPDFLibraryPtr engine);

    void initialize() override;
    pdf::IPDFDocumentPtr document() const override;
    pdf::IPDFDocumentColorManagerPtr colorManager() const override;

private:
    pdf::IPDFLibraryPtr m_engine;
    pdf::IPDFDocumentPtr m_document;
    pdf::IPDFDocumentColorManagerPtr m_colorManager;
};

class Comparator;

// Where the checks' results go. Not deleted through this interface.
class Reporter
{
public:
    virtual void info(const char* file, int line, const std::string& text) = 0;
    virtual void failure(const char* file, int line, const std::string& text) = 0;
    // A comparator that reports here for that source location.
    virtual std::shared_ptr<Comparator> comparator(const char* file, int line);

protected:
    ~Reporter() = default;
};

class Comparator
{
public:
    Comparator(const char* file, int line, Reporter& reporter);

    // Reports the two colours and the message (on a line of its own) when they differ.
    bool expectEqual(const pdf::Color& expected, const pdf::Color& actual, const std::string& message) const;

private:
    const char* m_file;
    int m_line;
    Reporter& m_reporter;
};

// The 15 test colours, made on the first call and kept to the end of the program.
const std::vector<pdf::ColorPtr>& testColors();

// Sends every test colour through the access object and compares what comes
// back; the report names only the outcome, each difference goes to the reporter.
std::string runColorTests(ILibAccess& access, Reporter& reporter);

} // namespace pdfl

namespace acrobat {

// The access to the registry's engine, which must be the host editor's.
class AcrobatAccess : public pdfl::LibAccess
{
public:
    // Throws when the active engine is not "acrobat", before anything is sent.
    AcrobatAccess();

    pdf::ColorPtr convertColor(const pdf::ColorPtr& color) override;
};

// Reports as debug traces.
class ReporterLog final : public pdfl::Reporter
{
public:
    void info(const char* file, int line, const std::string& text) override;
    void failure(const char* file, int line, const std::string& text) override;
};

} // namespace acrobat

// "Running Acrobat tests\n" and then "Acrobat tests PASSED\n" or "Acrobat tests FAILED\n".
std::string runAcrobatTests();

} // namespace test
