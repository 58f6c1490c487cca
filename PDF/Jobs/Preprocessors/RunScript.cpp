#include "PDF/Jobs/Preprocessors/Kinds.h"

#include "PDF/Jobs/Preprocessors/EntryOperations.h"
#include "PDF/Jobs/Preprocessors/PreprocessorFailure.h"
#include "PDF/Jobs/Preprocessors/Script.h"
#include "PDF/Jobs/Preprocessors/ScriptWatchdog.h"
#include "PDF/Objects/Services.h"

#include <QJSEngine>

namespace pdf::preprocessor {

namespace {

// The script's output; the engine and everything the script made are gone on return.
std::vector<PageEntry> evaluate(const std::vector<PageEntry>& entries, const QString& text, const QString& label)
{
    // A bare engine: the ECMAScript built-ins only, no console, translation, file or network access.
    QJSEngine engine;
    auto* script = new Script(entries, engine);
    engine.globalObject().setProperty(QStringLiteral("fv"), engine.newQObject(script));
    QJSValue result;
    {
        // The chain runs on the main thread, so a script that never ends must be stopped.
        const ScriptWatchdog watchdog(engine, std::chrono::milliseconds(Services::tuning().scriptTimeLimitMs));
        result = engine.evaluate(text, QString(), 1);
    }
    if (result.isError())
        throw failure(QT_TRANSLATE_NOOP("Preprocessor", "%1: script failed at line %2: %3."), label,
                      QString::number(result.property(QStringLiteral("lineNumber")).toInt()), result.toString());
    return script->output();
}

} // namespace

void runScript(std::vector<PageEntry>& entries, const QString& script, const QString& label)
{
    std::vector<PageEntry> output = evaluate(entries, script, label);
    if (output.empty())
        throw failure(QT_TRANSLATE_NOOP("Preprocessor", "%1: script created no pages, this is not supported."), label);
    for (std::size_t i = 0; i < output.size(); ++i) {
        if (output[i].angle % 90 != 0)
            throw failure(
                QT_TRANSLATE_NOOP("Preprocessor", "%1: the angle value '%2' of item %3 is not a multiple of 90."),
                label, QString::number(output[i].angle), QString::number(i));
    }
    for (PageEntry& entry : output)
        clipToCropBox(entry);
    entries = std::move(output);
}

} // namespace pdf::preprocessor
