/*
 * Translates between the width and height in the document and a row of the sheet-size chooser.
 * Nothing is cached: value() searches the presets anew at each read, setValue() only writes the
 * two sizes, and a change of either size in the store is passed on as valueChanged().
 */
#include "UserInterface/FVDataProvider_SheetSizeIndex.h"

#include "application/Presets/SheetSizePresets.h"
#include "application/Shell/AppController.h"
#include "toolbox/qt/model/Document.h"
#include "toolbox/units/multi_unit.h"

#include <QCoreApplication>

namespace declarative {

namespace {

const QString sheetWidthKey = QStringLiteral("sheetWidth");
const QString sheetHeightKey = QStringLiteral("sheetHeight");

} // namespace

FVDataProvider_SheetSizeIndex::FVDataProvider_SheetSizeIndex(app::model::DocumentModel* source)
    : m_source(source)
{
    if (source)
        connect(source, &toolbox::qt::model::DataStore::dataPropertyChanged, this,
                &FVDataProvider_SheetSizeIndex::onDataValueChanged);
}

QVariant FVDataProvider_SheetSizeIndex::value() const
{
    if (!m_source)
        return {};
    // "Custom" relies on the search giving -1 when nothing matches, as -1 + 1 is 0. A match with
    // the third preset, index 2, gives 3.
    const int preset = findSheetSizePreset(sheetSizePresets(), m_source->sheetWidth(), m_source->sheetHeight());
    return preset + 1;
}

void FVDataProvider_SheetSizeIndex::setValue(const QVariant& value)
{
    if (!m_source)
        return;
    const int index = value.toInt();
    const SheetSizePresetList& presets = sheetSizePresets();
    // With 5 presets, 1 to 5 pass and 5 reads presets[4]. A value that is no number becomes 0 and
    // stops here too. Picking the current row again must not leave an undo step behind.
    if (index < 1 || index > static_cast<int>(presets.size()) || index == this->value().toInt())
        return;
    const SheetSizePreset& preset = presets[static_cast<std::size_t>(index - 1)];
    const QSharedPointer<QUndoStack> undoStack = AppController::undoStack();
    undoStack->beginMacro(QCoreApplication::translate("Main Window", "Change sheet size"));
    // Closed also when a write throws, or every later edit would join this step.
    const toolbox::qt::model::grouper closer(undoStack);
    // Until the second write is in, value() sees the new width with the old height and may give 0
    // or another preset.
    m_source->set_dataProperty(sheetWidthKey, QVariant::fromValue(preset.width));
    m_source->set_dataProperty(sheetHeightKey, QVariant::fromValue(preset.height));
}

QStringList FVDataProvider_SheetSizeIndex::sheetSizes() const
{
    return QStringList{QCoreApplication::translate("Main Window", "Custom")} + sheetSizePresetNames(sheetSizePresets());
}

void FVDataProvider_SheetSizeIndex::onDataValueChanged(toolbox::qt::model::DataStore*, const QString& propertyName)
{
    if (propertyName == sheetWidthKey || propertyName == sheetHeightKey)
        emit valueChanged();
}

} // namespace declarative
