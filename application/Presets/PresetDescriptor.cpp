#include "application/Presets/PresetDescriptor.h"

#include "app/model/DocumentModel.h"
#include "app/model/FVDocument.h"
#include "application/Presets/DocumentXml.h"
#include "application/Presets/SheetSizePresets.h"
#include "basics/Translate.h"
#include "basics/WholeFile.h"
#include "toolbox/error/event.h"
#include "toolbox/logger/log.h"

#include <QBuffer>
#include <QFileInfo>
#include <QMutexLocker>

namespace {

using app::model::DocumentModel;

// What the details read until a description is made.
const QString placeholder = QStringLiteral("---");

QString layoutText(DocumentModel::eLayout layout)
{
    switch (layout) {
    case DocumentModel::NUp:
        return translate("Layout Panel", "N-Up");
    case DocumentModel::StepAndRepeat:
        return translate("Layout Panel", "Step & Repeat");
    case DocumentModel::CutStack:
        return translate("Layout Panel", "Cut Stack");
    case DocumentModel::Booklet_SaddleStitch:
        return translate("Layout Panel", "Booklet");
    case DocumentModel::Shuffle:
        return translate("Layout Panel", "Shuffle");
    case DocumentModel::DutchCut:
        return translate("Layout Panel", "Dutch Cut");
    }
    return QString();
}

QString sheetSizeText(const DocumentModel& model)
{
    const SheetSizePresetList& presets = sheetSizePresets();
    const int index = findSheetSizePreset(presets, model.sheetWidth(), model.sheetHeight());
    return index < 0 ? translate("Main Window", "Custom") : presets[static_cast<std::size_t>(index)].name;
}

// Loads the preset into a document of its own; throws what loading throws.
QString describePreset(const QString& path)
{
    app::model::FVDocument document;
    QByteArray bytes = aux::readWholeFile(path);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    deserializeDocumentXml(document, &buffer);
    const DocumentModel& model = *app::model::getDocumentModel(&document);
    return QStringLiteral("%1, %2").arg(layoutText(model.layoutType()), sheetSizeText(model));
}

} // namespace

PresetDescriptor::PresetDescriptor(const QString& path, QObject* parent)
    : QObject(parent)
    , m_path(path)
    , m_name(QFileInfo(path).completeBaseName())
    , m_details(placeholder)
{
}

PresetDescriptor::~PresetDescriptor()
{
    joinWorker();
}

QString PresetDescriptor::details()
{
    // The read that starts a description answers the placeholder, however fast the worker is.
    const QString details = currentDetails();
    if (details == placeholder && !m_worker.joinable()) {
        // Read from the interface, where an exception would end the program.
        try {
            m_worker = std::thread(&PresetDescriptor::describe, this, m_path);
        } catch (const std::exception& e) {
            toolbox::logger::warn() << "Can't start describing the preset " << m_path << ": " << e.what();
        }
    }
    return details;
}

void PresetDescriptor::rename(const QString& path)
{
    m_path = path;
    m_name = QFileInfo(path).completeBaseName();
    emit changed();
}

void PresetDescriptor::resetDetails()
{
    joinWorker();
    setDetails(placeholder);
    emit changed();
}

void PresetDescriptor::describe(const QString& path)
{
    // Collects what loading reports: dropped when the description is made,
    // delivered when it fails.
    toolbox::error::event_context events;
    try {
        setDetails(describePreset(path));
        emit changed();
        events.events().clear();
    } catch (...) {
        // The preset keeps its placeholder; the events tell what went wrong.
    }
}

QString PresetDescriptor::currentDetails() const
{
    QMutexLocker lock(&m_detailsMutex);
    return m_details;
}

void PresetDescriptor::setDetails(const QString& details)
{
    QMutexLocker lock(&m_detailsMutex);
    m_details = details;
}

void PresetDescriptor::joinWorker()
{
    if (m_worker.joinable())
        m_worker.join();
}
