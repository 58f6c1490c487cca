// The job settings: presets loaded into and saved from the working document.
#include "application/Shell/AppController.h"

#include "app/model/FVDocument.h"
#include "application/Presets/DocumentXml.h"
#include "application/Shell/PresetsManager.h"
#include "application/Shell/StartupOptions.h"
#include "basics/WholeFile.h"
#include "toolbox/error/event.h"
#include "toolbox/logger/log.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <optional>

using toolbox::error::event;
using toolbox::qt::model::UnreadProperties;

namespace {

constexpr char loadFailure[] =
    "Folvane failed to load preset, application will revert to default imposition settings. Check log files for "
    "more information or contact the technical support to get help.";
constexpr char loadSignature[] = "void AppController::loadPreset(const QString &)";

// The job now differs from the preset the user chose: the interface says how.
void reportUnreadSettings(const QString& path, const UnreadProperties& unread)
{
    const QString message =
        QCoreApplication::translate("Main Window",
                                    "Some settings of preset '%1' could not be read and were reset to their defaults.")
            .arg(QFileInfo(path).completeBaseName());
    toolbox::error::report(message.toStdString(), unreadSettingLines(unread).join(QLatin1Char('\n')).toStdString(),
                           toolbox::error::caller(loadSignature, std::this_thread::get_id()), event::show);
}

// A copy of the main preset that failed to load, so that the shutdown's save
// of the defaults does not lose it.
void keepBrokenMainPreset(const QString& path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    QFile::copy(path, QStringLiteral("%1/_current_%2").arg(PresetsManager::instance().rootFolder(), stamp));
}

QByteArray documentXml(const toolbox::qt::model::Document& document)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    serializeDocumentXml(document, &buffer);
    return bytes;
}

} // namespace

UnreadProperties AppController::loadPreset(const QString& path)
{
    return readPreset(path, std::nullopt, ePresetRole::Job);
}

UnreadProperties AppController::loadPreset(const QString& path, const QByteArray& content)
{
    return readPreset(path, content, ePresetRole::Job);
}

void AppController::loadStartupPreset(const QString& path)
{
    readPreset(path, std::nullopt, ePresetRole::Startup);
    m_undoStack->clear();
}

UnreadProperties AppController::readPreset(const QString& path, const std::optional<QByteArray>& content,
                                           ePresetRole role)
{
    if (!content && !QFileInfo::exists(path))
        return {};
    // An unattended run replaces the start-up preset with its own: nothing that
    // loading it reports, not even an upgrade's warning, may end the run.
    const bool onlyWarn =
        role == ePresetRole::Startup && StartupOptions::instance().mode() == eApplicationMode::CommandLine;
    std::optional<toolbox::error::event_context> held;
    if (onlyWarn)
        held.emplace();
    const std::shared_ptr<app::model::FVDocument> document = getDocument();
    UnreadProperties unread;
    try {
        QByteArray bytes = content ? *content : aux::readWholeFile(path);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        unread = deserializeDocumentXml(*document, &buffer);
        document->validate();
    } catch (const std::exception& failure) {
        if (!onlyWarn && path == PresetsManager::instance().mainPresetPath())
            keepBrokenMainPreset(path);
        resetDocument();
        unread.clear();
        toolbox::error::report(loadFailure, failure.what(),
                               toolbox::error::caller(loadSignature, std::this_thread::get_id()),
                               event::show | event::terminating);
    }
    // A command-line run refuses such a job itself, in its own words.
    if (!unread.isEmpty() && StartupOptions::instance().isGui())
        reportUnreadSettings(path, unread);
    if (held) {
        for (toolbox::error::event& reported : held->events()) {
            reported =
                toolbox::error::event(reported.message(), reported.description(), reported.where(), event::warning);
        }
    }
    return unread;
}

void AppController::savePreset(const QString& path)
{
    aux::writeWholeFile(path, documentXml(*getDocument()));
}

void AppController::resetDocument()
{
    getDocument()->reset(false);
}

void AppController::saveWorkingSettings()
{
    const StartupOptions& options = StartupOptions::instance();
    if (!m_document || !options.isGui() || options.isSpixEnabled())
        return;
    const QString path = PresetsManager::instance().mainPresetPath();
    // Runs while the program shuts down, where an escaping exception would
    // end the process before the services are finalised.
    try {
        aux::writeWholeFile(path, documentXml(*m_document));
    } catch (const std::exception& failure) {
        toolbox::logger::error() << "Failed to save the working settings to " << path << ": " << failure.what();
    }
}
