#pragma once

#include <QObject>

// Enumerations of the booklet generator, in alphabetical order. The job setup
// stores their numeric values, so they never change.
namespace pdf::imposition::booklet {
Q_NAMESPACE

// Creep compensation: Inner and Outer scale the page so that one edge moves,
// Both shifts the page so that both edges move.
enum class eCreepMode : int { Inner = 0, Outer = 1, Both = 2 };
Q_ENUM_NS(eCreepMode)

// Where the blank pages that fill a signature go.
enum class eFillersGrouping : int { AtTheEnd = 0, OnTheStitch = 1 };
Q_ENUM_NS(eFillersGrouping)

// Booklet printing mode.
enum class eMode : int { Sheetwise = 0, WorkAndTurn = 1, WorkAndTumble = 2 };
Q_ENUM_NS(eMode)

// Pages per sheet side.
enum class eType : int { up2 = 0, up4 = 1, up8 = 2, up16 = 3, up32 = 4 };
Q_ENUM_NS(eType)

// How the sides of a folded sheet are put on a printing plate: one side per
// plate, or front and back together with the back below and upside down (work
// and tumble) or beside the front (work and turn).
enum class PlatePostProcessing : int { SinglePlate = 0, BackBelowRotated = 1, BackBeside = 2 };
Q_ENUM_NS(PlatePostProcessing)

} // namespace pdf::imposition::booklet
