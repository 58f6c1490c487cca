#pragma once

#include "toolbox/units/multi_unit.h"

#include <QString>
#include <QStringList>

#include <vector>

// One named sheet size, with a figure in each unit its file gave.
struct SheetSizePreset
{
    QString name;
    toolbox::paper::multi_t width;
    toolbox::paper::multi_t height;
};

using SheetSizePresetList = std::vector<SheetSizePreset>;

// The process-wide list, loaded by the first call on whichever thread makes it;
// only read afterwards.
const SheetSizePresetList& sheetSizePresets();

// The built-in sizes merged with the user's file "sheet-types.xml" in the
// application data folder, which is first made from its starting content when
// missing. A file that fails is logged and adds nothing.
SheetSizePresetList loadSheetSizePresets();

// Merges the sizes of one file into the list, above, below or in place of its
// entries as the file's mode says. Throws std::runtime_error, leaving the list
// as it was, for text that is not XML or a unit name that is not known.
void parseSheetSizePresets(SheetSizePresetList& list, const QString& xml);

QStringList sheetSizePresetNames(const SheetSizePresetList& list);

// The index of the first entry within 2 points of the size (width and height
// differences summed), tried as given and then turned; -1 when none is.
int findSheetSizePreset(const SheetSizePresetList& list, const toolbox::paper::multi_t& width,
                        const toolbox::paper::multi_t& height);
