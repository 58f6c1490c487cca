/*
 * Keeps a table from Separation colorant names to colour spaces, gathered from the source files
 * and the resource files that enabled marks draw. Notices from the document, the marks and the
 * message dispatcher end in markDirty, which only counts up. A question that needs the table first
 * calls collectWhenDirty, which gathers again if the count has moved, and then reads the table
 * under the mutex. Standard colour names are answered without the table.
 */
#include "PDF/Objects/ColorManager.h"

#include "PDF/Objects/ColorUtility.h"
#include "PDF/Objects/FileManager.h"
#include "PDF/Objects/IPDFDocument.h"
#include "PDF/Objects/IPDFDocumentColorManager.h"
#include "PDF/Objects/ServiceHooks.h"
#include "PDF/Objects/Services.h"
#include "app/model/DocumentModel.h"
#include "app/model/FVDocument.h"
#include "app/model/marks/MarkParameters.h"
#include "basics/MessageDispatcher.h"
#include "toolbox/qt/model/MultiListener.h"

#include <stdexcept>
#include <utility>

namespace pdf {

namespace {

using UsedResources = std::set<std::pair<std::string, eResourceType>>;

// The mark classes that draw a resource PDF, by class name.
const QString resourceMarkFilter =
    QStringLiteral("<app::model::BullEyeParameters, app::model::ColorBarParameters, app::model::CustomMarkParameters, "
                   "app::model::StarTargetParameters>");

// The files that enabled marks draw, by name and kind.
UsedResources usedResources()
{
    UsedResources used;
    const auto document = ServiceHooks::instance().currentDocument();
    // Without a document no mark can draw a file, and the empty set makes collectedDocuments
    // settle for the source files.
    if (!document)
        return used;
    const auto marks = app::model::marksByResourceType(document.get());
    for (auto kind = marks.cbegin(); kind != marks.cend(); ++kind)
        for (const std::shared_ptr<app::model::MarkParameters>& mark : kind.value())
            if (mark->get_enabled())
                used.emplace(mark->property("image").toString().toStdString(), static_cast<eResourceType>(kind.key()));
    return used;
}

// Source files, and the resource files of enabled marks, in the file manager's order.
std::vector<IPDFDocumentPtr> collectedDocuments()
{
    std::vector<IPDFDocumentPtr> documents;
    const std::shared_ptr<FileManager> files = Services::fileManager();
    if (!files)
        return documents;
    const UsedResources used = usedResources();
    // Without a mark that draws a file, the resource files need not even be loaded.
    if (used.empty()) {
        const QList<IPDFDocumentPtr> sources = files->sourceDocuments();
        return std::vector<IPDFDocumentPtr>(sources.begin(), sources.end());
    }
    for (const FileManager::sPDFFile& file : files->files()) {
        // Name and type must both match: a file with the same name but another resource type is
        // left out.
        if (file.kind == FileManager::SourceFile || used.count({file.fileName.toStdString(), file.resourceType}) != 0)
            documents.push_back(file.document);
    }
    return documents;
}

} // namespace

ColorManager::ColorManager()
{
    // With no current document at this point, neither the connection nor the mark listener is set
    // up here.
    if (const auto document = ServiceHooks::instance().currentDocument()) {
        connect(document.get(), &toolbox::qt::model::Document::modelObjectChanged, this,
                &ColorManager::prepareListener);
        // The model in place now is followed too, not only the next one a preset brings.
        prepareListener();
    }
    m_sourcesChanged = MessageDispatcher::instance().registerListener(
        QStringLiteral("pdf::SourceManager::SourcePDFsChanged"),
        [this](MessageDispatcher::SenderPtr, const QVariant&) { markDirty(); });
}

ColorManager::~ColorManager()
{
    // The registered function holds this object's pointer, so it must not be called once the
    // object is gone.
    QObject::disconnect(m_sourcesChanged);
}

void ColorManager::prepareListener()
{
    // The old listener goes first, so that with no current model nothing keeps following the
    // previous one.
    m_listener.reset();
    if (const auto model = ServiceHooks::instance().currentModel()) {
        // The class filter sits between the list and the index, giving
        // "marksList.items<...>[*].image" and the same for "enabled".
        const QString items = QStringLiteral("marksList.items") + resourceMarkFilter;
        m_listener = std::make_shared<toolbox::qt::model::MultiListener>(
            model, QStringList{items + QStringLiteral("[*].image"), items + QStringLiteral("[*].enabled")}, true);
        m_listener->onChanged = [this] { markDirty(); };
    }
    // A new model can bring other marks, so the table is out of date even before one of them
    // changes.
    markDirty();
}

void ColorManager::markDirty()
{
    ++m_notices;
}

std::set<std::string> ColorManager::colorNames(bool withoutSpecial)
{
    // Must come before the lock: collectWhenDirty takes the same mutex, which a thread cannot lock
    // twice.
    collectWhenDirty();
    std::set<std::string> names;
    std::lock_guard lock(m_mutex);
    for (const auto& [name, space] : m_colors)
        if (!withoutSpecial || (name != "All" && name != "None"))
            names.insert(name);
    return names;
}

ColorPtr ColorManager::colorFromName(const std::string& name)
{
    if (name.empty() || name == ColorUtility::Constants::kColorNull)
        return nullptr;
    const eColor standard = ColorUtility::stringToStandardColor(name.c_str());
    // A standard name wins over a collected colorant of the same name.
    if (standard != eColor::Null)
        return ColorUtility::fromStandardColor(standard);

    collectWhenDirty();
    std::lock_guard lock(m_mutex);
    const auto found = m_colors.find(name);
    if (found == m_colors.end())
        throw std::runtime_error("Color name doesn't represent Standard or known Separation color: " + name);
    // The new colour shares the collected space, so it stays usable after a later collection
    // replaces the table.
    return ColorUtility::fromSeparationColor(found->second, 1.0f);
}

// A notice that arrives while collecting leaves the table dirty, so the next question collects again.
void ColorManager::collectWhenDirty()
{
    // Read before collecting and stored afterwards. If it is 5 here and a notice makes it 6
    // meanwhile, the table is stored as of 5 and the next question collects again.
    const std::uint64_t notices = m_notices.load();
    if (m_collectedAt.load() == notices)
        return;

    // Collecting runs without the mutex, so two threads may do it at once. The last to finish sets
    // the table together with its own count, so an older result counts as dirty.
    std::vector<IPDFDocumentPtr> documents = collectedDocuments();
    std::map<std::string, ColorSpacePtr> colors;
    for (const IPDFDocumentPtr& document : documents) {
        if (!document)
            continue;
        const IPDFDocumentColorManagerPtr documentColors = document->getColorManager();
        if (!documentColors)
            continue;
        // emplace keeps the first entry: when two documents use the same colorant name, the space
        // from the earlier one stays.
        for (const ColorSpacePtr& space : documentColors->separationColors())
            colors.emplace(space->info()->separationName(), space);
    }

    std::lock_guard lock(m_mutex);
    // The documents are kept as long as the spaces taken from them are in the table.
    m_documents = std::move(documents);
    m_colors = std::move(colors);
    m_collectedAt = notices;
}

} // namespace pdf
