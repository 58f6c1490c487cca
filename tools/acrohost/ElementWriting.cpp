/*
 * Turns a path element into PDF content-stream operators. Between q and Q, which keep its settings
 * from the content that follows, come the matrix, the graphics state, the segments and the
 * painting operator. That order matters: PDF allows no state operators between a path's
 * construction and its painting. Colour spaces other than the three device ones are written by a
 * name from the FormResources passed along, so those resources belong with the content written.
 */
#include "tools/acrohost/ElementWriting.h"

#include "PDF/MuPDF/ContentWriter.h"
#include "tools/acrohost/FormResources.h"
#include "tools/acrohost/HostState.h"
#include "tools/acrohost/PathData.h"

namespace acrohost {
namespace {

bool isDeviceFamily(const std::string& family)
{
    return family == "DeviceGray" || family == "DeviceRGB" || family == "DeviceCMYK";
}

// Writes the space, the value or both, as the flags say. The space goes first because choosing a
// space in PDF resets the colour to that space's initial value. A red stroke in DeviceRGB with
// both flags set gives "/DeviceRGB CS", then the components 1, 0 and 0 followed by "SC"; a fill
// uses the lower-case operators.
void writeColor(const PDEColorSpec& spec, bool spaceSet, bool valueSet, bool stroke, mupdf::ContentWriter& out,
                FormResources& resources)
{
    if (!spaceSet && !valueSet)
        return;
    if (!spec.space)
        throw Failure("A colour needs its colour space.");
    const auto& space = hostState().pde.get<PdeColorSpace>(spec.space, kPDEColorSpace);
    if (spaceSet) {
        const std::string name =
            isDeviceFamily(space.family) ? space.family : resources.nameFor("ColorSpace", "CS", space.cosObj);
        out << "/" << name << (stroke ? " CS\n" : " cs\n");
    }
    if (valueSet) {
        if (space.components > 4)
            throw Failure("The host writes colours of at most four components.");
        for (int i = 0; i < space.components; ++i)
            out.number(ASFixedToFloat(spec.value.color[i])) << " ";
        out << (stroke ? "SC\n" : "sc\n");
    }
}

// Writes only the settings whose flag is set; the others keep the values in force where the
// element is drawn. Numbers precede their operator, so dashes of 3 and 2 with phase 0 give "[3 2]
// 0 d".
void writeState(const PDEGraphicState& state, mupdf::ContentWriter& out, FormResources& resources)
{
    const ASUns32 flags = state.wasSetFlags;
    if (flags & kPDELineWidthWasSet)
        out.number(ASFixedToFloat(state.lineWidth)) << " w\n";
    if (flags & kPDEMiterLimitWasSet)
        out.number(ASFixedToFloat(state.miterLimit)) << " M\n";
    if (flags & kPDEFlatnessWasSet)
        out.number(ASFixedToFloat(state.flatness)) << " i\n";
    if (flags & kPDELineCapWasSet)
        out << std::to_string(state.lineCap) << " J\n";
    if (flags & kPDELineJoinWasSet)
        out << std::to_string(state.lineJoin) << " j\n";
    if (flags & kPDEDashWasSet) {
        out << "[";
        for (ASInt32 i = 0; i < state.dash.dashLen; ++i)
            (out << (i > 0 ? " " : "")).number(ASFixedToFloat(state.dash.dashes[i]));
        out << "] ";
        out.number(ASFixedToFloat(state.dash.dashPhase)) << " d\n";
    }
    writeColor(state.fillColorSpec, flags & kPDEFillCSpaceWasSet, flags & kPDEFillCValueWasSet, false, out,
               resources);
    writeColor(state.strokeColorSpec, flags & kPDEStrokeCSpaceWasSet, flags & kPDEStrokeCValueWasSet, true, out,
               resources);
}

void writeSegments(const std::vector<ASInt32>& data, mupdf::ContentWriter& out)
{
    // Indexed by the segment's PDEPathElementType, so the entries must stay in the order of that
    // enumeration. The closing "h" has no space before it because it follows no coordinates.
    static const char* const operators[] = {" m\n", " l\n", " c\n", " v\n", " y\n", " re\n", "h\n"};
    forEachSegment(data, [&](PDEPathElementType type, const ASFixed* coordinates) {
        for (int i = 0; i < coordinateCount(type); ++i)
            (out << (i > 0 ? " " : "")).number(ASFixedToFloat(coordinates[i]));
        out << operators[type];
    });
}

// The even-odd fill wins when both fill flags are set. Even-odd fill with stroke gives "B*",
// stroke alone "S"; with no flag "n" ends the path without painting it.
const char* paintOperator(PDEPathOpFlags op)
{
    const bool stroke = op & kPDEStroke;
    if (op & kPDEEoFill)
        return stroke ? "B*" : "f*";
    if (op & kPDEFill)
        return stroke ? "B" : "f";
    return stroke ? "S" : "n";
}

void writePath(const PdePath& path, mupdf::ContentWriter& out, FormResources& resources)
{
    // The matrix comes before the state and the coordinates, so it applies to the line width and
    // dashes as well as to the points. An identity matrix is left out.
    if (path.matrix != pdf::Transform2D())
        out.matrix(path.matrix) << " cm\n";
    if (path.state)
        writeState(*path.state, out, resources);
    writeSegments(path.data, out);
    out << paintOperator(path.paintOp) << "\n";
}

} // namespace

void writeElement(const PdeObject& element, mupdf::ContentWriter& out, FormResources& resources)
{
    // The type decides the cast below: only a kPDEPath element is taken for a PdePath, and
    // anything else fails before a byte is written.
    if (element.type != kPDEPath)
        throw Failure("The host cannot write this element.");
    out << "q\n";
    writePath(static_cast<const PdePath&>(element), out, resources);
    out << "Q\n";
}

} // namespace acrohost
