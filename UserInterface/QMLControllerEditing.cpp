// Editing from the views: the job's value providers, undo steps and queries of
// the layout, and the objects behind the translation and shuffle editors,
// batch and hot-folders views.
#include "UserInterface/QMLController.h"

#include "PDF/Imposition/Booklet/GeneratorSaddleStitch.h"
#include "PDF/Jobs/ImpositionManager.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/Info.h"
#include "PDF/Objects/Services.h"
#include "PDF/Objects/SourceManager.h"
#include "UserInterface/FVDataProvider.h"
#include "UserInterface/FVDataProvider_SheetSizeIndex.h"
#include "UserInterface/Lumbrix/ScriptCall.h"
#include "UserInterface/ReportFrom.h"
#include "application/Shell/AppController.h"
#include "application/Shell/Application.h"
#include "toolbox/error/event.h"
#include "toolbox/qt/KeyPathListener.h"
#include "toolbox/qt/model/Document.h"
#include "toolbox/qt/ui/DataProviderQObj.h"

#include <QCoreApplication>
#include <QQmlEngine>

#include <stdexcept>

namespace declarative {

namespace {

// Made for a view, owned by its engine. A key the object does not have
// becomes an error of the calling script instead of an exception through the
// engine.
template <typename Make>
auto madeForScript(const QObject& context, Make make) -> decltype(make())
{
    try {
        auto* made = make();
        // Hands the object to the engine's garbage collector, which may delete it once no script
        // refers to it; C++ code must not rely on the pointer for longer than the call.
        QQmlEngine::setObjectOwnership(made, QQmlEngine::JavaScriptOwnership);
        return made;
    } catch (const std::exception& failure) {
        // Null when the controller is not tied to an engine; no script could receive the error
        // then, so the exception goes on to the caller.
        QJSEngine* engine = qjsEngine(&context);
        if (!engine)
            throw;
        // Only marks the error as pending: the function still has to return normally, and the
        // script sees the throw once the call is back in the engine. Callers in C++ must check for
        // the null.
        engine->throwError(QString::fromUtf8(failure.what()));
        return nullptr;
    }
}

} // namespace

QObject* QMLController::createListenerQObj(QObject* source, const QString& keyPath)
{
    if (!source)
        return nullptr;
    return madeForScript(*this, [&] { return new toolbox::qt::KeyPathListener(source, keyPath); });
}

QObject* QMLController::createProvider(toolbox::qt::model::DataStore* source, const QString& propertyName,
                                       const QVariantMap& params)
{
    if (!source)
        return nullptr;
    // Checked before anything is built, so an unknown name ends in a warning and null and the
    // calling script runs on; errors from the construction below are thrown into it instead.
    if (!source->hasDataProperty(propertyName)) {
        // A mistyped key would leave its field empty without a word.
        const QString warning = QStringLiteral("app.createProvider: %1 has no value \"%2\"")
                                    .arg(QString::fromLatin1(source->metaObject()->className()), propertyName);
        lumbrix::warnCallingScript(*this, warning);
        return nullptr;
    }
    return madeForScript(*this, [&] {
        auto* provider = new FVDataProvider(source, propertyName, params);
        provider->setupTransformer();
        return provider;
    });
}

QObject* QMLController::createProviderSheetSizeIndex(app::model::DocumentModel* source)
{
    return madeForScript(*this, [&] { return new FVDataProvider_SheetSizeIndex(source); });
}

QObject* QMLController::createProviderQObj(QObject* source, const QString& propertyName)
{
    return madeForScript(*this, [&] {
        auto* provider = new toolbox::qt::ui::DataProviderQObj(source, propertyName);
        provider->setupTransformer();
        return provider;
    });
}

TranslationsPresenter* QMLController::makeTranslationsPresenter()
{
    return madeForScript(*this, [] {
        // The cast gives null when there is no application object or it is of another class.
        // Throwing inside the lambda turns that into a script error.
        auto* application = qobject_cast<Application*>(QCoreApplication::instance());
        if (!application)
            throw std::logic_error("The translation editor needs the program's application object.");
        return new TranslationsPresenter(application->translationManager());
    });
}

ShuffleEditorPresenter* QMLController::makeShuffleEditorPresenter(app::model::DocumentModel* source)
{
    if (!source)
        return nullptr;
    const pdf::Info info;
    // Zero pages without a document: the presenter then shows the continued cells as empty, since
    // each page number exceeds the count.
    const int pageCount = info.hasDocument() ? static_cast<int>(info.pageCount()) : 0;
    auto* presenter = madeForScript(*this, [&] {
        // The layout values are read once; a later change of columns, rows or group size does not
        // reach an editor already made.
        return new ShuffleEditorPresenter(source->columns(), source->rows(), source->shuffleGroupSize(),
                                          source->shuffleRules(), pageCount);
    });
    // Null after a script error, so nothing may be connected then. Edits stay within the presenter
    // until its commit() emits the signal, which writes the rules to the document model.
    if (presenter)
        connect(presenter, &ShuffleEditorPresenter::rulesChanged, source, &app::model::DocumentModel::setShuffleRules);
    return presenter;
}

ShuffleEditorPresenter* QMLController::makePreprocessorShuffleEditorPresenter(int cols, int rows, int groupSize,
                                                                              const QString& rules, int pageCount)
{
    // No model is connected here: commit() only emits rulesChanged, and the caller has to listen
    // for the text.
    return madeForScript(*this, [&] { return new ShuffleEditorPresenter(cols, rows, groupSize, rules, pageCount); });
}

BatchModeController* QMLController::makeBatchModeController()
{
    return madeForScript(*this, [] { return new BatchModeController; });
}

HotFoldersController* QMLController::makeHotFoldersController()
{
    return madeForScript(*this, [] { return new HotFoldersController; });
}

void QMLController::sheetSwitchOrientation(app::model::DocumentModel* source)
{
    if (!source)
        return;
    const QSharedPointer<QUndoStack> undoStack = AppController::undoStack();
    // Joins the two writes below, so one undo restores both sizes.
    undoStack->beginMacro(QCoreApplication::translate("Main Window", "Switch sheet orientation"));
    // Closed also when a write throws, or every later edit would join this step.
    const toolbox::qt::model::grouper closer(undoStack);
    // Both sizes are copied before the first write. For a sheet 210 wide and 297 high, reading the
    // width after that write would give 297, and both sides would end up equal.
    const toolbox::paper::multi_t width = source->sheetWidth();
    const toolbox::paper::multi_t height = source->sheetHeight();
    source->set_dataProperty(QStringLiteral("sheetWidth"), QVariant::fromValue(height));
    source->set_dataProperty(QStringLiteral("sheetHeight"), QVariant::fromValue(width));
}

void QMLController::transaction(const QJSValue& func)
{
    const QSharedPointer<QUndoStack> undoStack = AppController::undoStack();
    // Edits the script function makes on this stack become one undo step, with no text of its own.
    undoStack->beginMacro(QString());
    const toolbox::qt::model::grouper closer(undoStack);
    // The function runs while the macro is open, and the macro closes when this scope ends.
    // Without a QML engine the function is not called.
    if (auto* engine = qobject_cast<QQmlEngine*>(qjsEngine(this)))
        lumbrix::callScriptFunction(*engine, func);
}

int QMLController::pagesPerBookletSignature() const
{
    const std::shared_ptr<pdf::ImpositionManager> manager = pdf::Services::impositionManager();
    // Without a source there is no job, and so no layout to ask.
    if (!manager || !pdf::Info().hasDocument())
        return -1;
    try {
        // The generator is looked at only inside the callback, and just a number leaves it. A
        // layout other than saddle stitch gives -1, as do a missing job and a failure.
        return manager->queryGenerator([](const pdf::imposition::IGeneratorPtr& generator) {
            const auto* booklet = dynamic_cast<const pdf::imposition::booklet::GeneratorSaddleStitch*>(generator.get());
            return booklet ? booklet->pagesPerSignature() : -1;
        });
    } catch (const std::exception& failure) {
        reportFrom("int declarative::QMLController::pagesPerBookletSignature() const",
                   QStringLiteral("QMLController::pagesPerBookletSignature()"), failure.what(),
                   toolbox::error::event::show | toolbox::error::event::terminating);
        return -1;
    }
}

bool QMLController::sourceDocumentIsScanned() const
{
    const std::shared_ptr<pdf::SourceManager> sources = pdf::Services::sourceManager();
    const pdf::IPDFDocumentPtr document = sources ? sources->document() : nullptr;
    // A missing manager or document counts as scanned, so false has one meaning: a document is
    // open and its scan is not complete.
    return !document || document->isScanComplete();
}

} // namespace declarative
