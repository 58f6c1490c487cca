/*
 * Takes a preset from format 280 to 290 by tables alone: the constructor hands them to the base
 * class, and nothing here overrides how the base applies them. One table covers the keys directly
 * under Root, and one more for each colour bar group covers the keys inside it.
 */
#include "app/model/upgrades/Version280to290.h"

#include "app/model/upgrades/Format280Keys.h"

namespace app::model {

namespace keys = format280;

Version280to290::Version280to290(FVDocument* document)
    : FVVersionUpgrader(document, 280, 290)
{
    setPushUnmappedKeys(true);
    // Each pair holds the old key and then the new one. The colour bar groups are renamed here as
    // whole entries, so a change to their new names must also be made in the paths below.
    addKeyMappings(QStringLiteral("Root"), {
                                               {keys::bookletWorkTumble, "bookletMode"},
                                               {keys::bookletCopiesH, "bookletCopiesHorizontal"},
                                               {keys::bookletCopiesV, "bookletCopiesVertical"},
                                               {keys::starTargetsPosition, "starTargetsMask"},
                                               {keys::bullEyesPosition, "bullEyesMask"},
                                               {keys::angleMarkOffsetX, "angleMarkOffsetHorizontal"},
                                               {keys::angleMarkOffsetY, "angleMarkOffsetVertical"},
                                               {keys::sheetInformationOffsetH, "sheetInformationOffsetHorizontal"},
                                               {keys::sheetInformationOffsetV, "sheetInformationOffsetVertical"},
                                               {keys::sheetTextOffsetH, "sheetTextOffsetHorizontal"},
                                               {keys::sheetTextOffsetV, "sheetTextOffsetVertical"},
                                               {keys::colorBars[0], "colorBar1"},
                                               {keys::colorBars[1], "colorBar2"},
                                               {keys::colorBars[2], "colorBar3"},
                                           });
    // A group is rewritten under the path of its new name.
    for (int bar = 1; bar <= 3; ++bar) {
        // Bars count from 1 in the names but from 0 in the array: bar 2 gives the path
        // Root.colorBar2, the new name of keys::colorBars[1].
        addKeyMappings(QStringLiteral("Root.colorBar%1").arg(bar),
                       {{keys::colorBar::offsetH, "offsetHorizontal"}, {keys::colorBar::offsetV, "offsetVertical"}});
    }
}

} // namespace app::model
