/*
 * Turns element records into PDF operators. writeElement picks the writer by the element's type
 * and wraps its output in q ... Q, so matrix, clip and state end with the element. Colour spaces,
 * graphic states, forms and images are operands by name, and FormResources supplies those names
 * while the operators are written. Objects that a record refers to by handle are looked up in the
 * host's shared page-content objects.
 */
#include "tools/acrohost/content/ElementWriting.h"

#include "PDF/MuPDF/ContentWriter.h"
#include "tools/acrohost/HostState.h"
#include "tools/acrohost/content/FormResources.h"
#include "tools/acrohost/content/PathData.h"

#include <charconv>

namespace acrohost {
namespace {

// A fixed-point value as the writer writes it as a float: a whole one, most of
// what the host writes, turned into its digits straight away.
mupdf::ContentWriter& number(mupdf::ContentWriter& out, ASFixed value)
{
    // The low 16 bits are the fraction: 0x00018000 is 1.5 and goes out as a float, 0x00020000 has
    // none and becomes the digits of 2.
    if ((value & 0xFFFF) != 0)
        return out.number(ASFixedToFloat(value));
    // The whole part lies between -32768 and 32767, at most six characters, so the buffer has room
    // to spare; to_chars adds no terminator, hence the byte kept back for it.
    char digits[16];
    *std::to_chars(digits, digits + sizeof digits - 1, value >> 16).ptr = '\0';
    return out << digits;
}

bool isDeviceFamily(const std::string& family)
{
    // These names may stand directly after CS or cs; other spaces need an entry in the resources.
    return family == "DeviceGray" || family == "DeviceRGB" || family == "DeviceCMYK";
}

void writeColor(const PDEColorSpec& spec, bool spaceSet, bool valueSet, bool stroke, mupdf::ContentWriter& out,
                FormResources& resources)
{
    if (!spaceSet && !valueSet)
        return;
    const auto& space = hostState().pde.get<PdeColorSpace>(spec.space, kPDEColorSpace);
    // The space goes before the value, because choosing a space resets the colour to that space's
    // initial one.
    if (spaceSet) {
        const std::string name =
            isDeviceFamily(space.family) ? space.family : resources.nameFor("ColorSpace", "CS", space.cosObj);
        out << "/" << name << (stroke ? " CS\n" : " cs\n");
    }
    if (valueSet) {
        // Checked before the loop below reads one value per component from the colour record.
        if (space.components > 4)
            throw Failure("The host writes colours of at most four components.");
        for (int i = 0; i < space.components; ++i)
            number(out, spec.value.color[i]) << " ";
        out << (stroke ? "SC\n" : "sc\n");
    }
}

void writeState(const PDEGraphicState& state, mupdf::ContentWriter& out, FormResources& resources)
{
    const ASUns32 flags = state.wasSetFlags;
    // Written first, so that the single settings below win over the same ones in the dictionary.
    if (flags & kPDEExtGStateWasSet) {
        const auto& extGState = hostState().pde.get<PdeExtGState>(state.extGState, kPDEExtGState);
        out << "/" << resources.nameFor("ExtGState", "GS", extGState.dictionary) << " gs\n";
    }
    if (flags & kPDELineWidthWasSet)
        number(out, state.lineWidth) << " w\n";
    if (flags & kPDEMiterLimitWasSet)
        number(out, state.miterLimit) << " M\n";
    if (flags & kPDEFlatnessWasSet)
        number(out, state.flatness) << " i\n";
    if (flags & kPDELineCapWasSet)
        out << std::to_string(state.lineCap) << " J\n";
    if (flags & kPDELineJoinWasSet)
        out << std::to_string(state.lineJoin) << " j\n";
    // The array may be empty: a dashLen of 0 with phase 0 gives "[] 0 d", a solid line.
    if (flags & kPDEDashWasSet) {
        out << "[";
        for (ASInt32 i = 0; i < state.dash.dashLen; ++i)
            number(out << (i > 0 ? " " : ""), state.dash.dashes[i]);
        out << "] ";
        number(out, state.dash.dashPhase) << " d\n";
    }
    writeColor(state.fillColorSpec, flags & kPDEFillCSpaceWasSet, flags & kPDEFillCValueWasSet, false, out, resources);
    writeColor(state.strokeColorSpec, flags & kPDEStrokeCSpaceWasSet, flags & kPDEStrokeCValueWasSet, true, out,
               resources);
}

void writeSegments(const std::vector<ASInt32>& data, mupdf::ContentWriter& out)
{
    // Indexed by the segment type's numeric value, so the order must match PDEPathElementType.
    // forEachSegment refuses unknown codes before its first call, which keeps the index within the
    // table.
    static const char* const operators[] = {" m\n", " l\n", " c\n", " v\n", " y\n", " re\n", "h\n"};
    forEachSegment(data, [&](PDEPathElementType type, const ASFixed* coordinates) {
        for (int i = 0; i < coordinateCount(type); ++i)
            number(out << (i > 0 ? " " : ""), coordinates[i]);
        out << operators[type];
    });
}

const char* paintOperator(PDEPathOpFlags op)
{
    // The even-odd bit is tested before the plain fill bit and wins when both are set. Even-odd
    // with stroke gives B*, fill alone f, and no bit at all n, which ends the path unpainted.
    const bool stroke = op & kPDEStroke;
    if (op & kPDEEoFill)
        return stroke ? "B*" : "f*";
    if (op & kPDEFill)
        return stroke ? "B" : "f";
    return stroke ? "S" : "n";
}

void writeMatrix(const pdf::Transform2D& matrix, mupdf::ContentWriter& out)
{
    // An identity matrix would change nothing, so it is left out.
    if (matrix != pdf::Transform2D())
        out.matrix(matrix) << " cm\n";
}

void writePath(const PdePath& path, mupdf::ContentWriter& out, FormResources& resources)
{
    // Matrix and state must precede the segments: PDF allows no such operators between building a
    // path and painting it.
    writeMatrix(path.matrix, out);
    if (path.state)
        writeState(*path.state, out, resources);
    writeSegments(path.data, out);
    out << paintOperator(path.paintOp) << "\n";
}

// Each path of the clip narrows it further; the even-odd bit picks the rule.
void writeClip(const PdeClip& clip, mupdf::ContentWriter& out)
{
    for (const PDEObject element : clip.elements) {
        const auto& path = hostState().pde.get<PdePath>(element, kPDEPath);
        // Wrapping the path in q ... Q to apply its matrix would not do, since the Q would undo
        // the clip as well.
        if (path.matrix != pdf::Transform2D())
            throw Failure("The host clips with paths in the space of the content only.");
        writeSegments(path.data, out);
        // W only marks the path as a clip; n then ends it without painting, and the clip holds
        // from there on.
        out << (path.paintOp & kPDEEoFill ? "W* n\n" : "W n\n");
    }
}

void writeForm(const PdeForm& form, mupdf::ContentWriter& out, FormResources& resources)
{
    // The clip is in the space of the surrounding content, so it must be written before the form's
    // matrix changes that space.
    if (form.clip)
        writeClip(hostState().pde.get<PdeClip>(form.clip, kPDEClip), out);
    writeMatrix(form.matrix, out);
    out << "/" << resources.nameFor("XObject", "Fm", form.xobject) << " Do\n";
}

// Only images the host made have an XObject to name.
void writeImage(const PdeImage& image, mupdf::ContentWriter& out, FormResources& resources)
{
    if (image.xobject.id == 0)
        throw Failure("The host cannot write this element.");
    writeMatrix(image.matrix, out);
    out << "/" << resources.nameFor("XObject", "Im", image.xobject) << " Do\n";
}

} // namespace

// The casts rely on type naming the record's real class. A Failure leaves the q and whatever was
// written so far in out, so the output is not usable after one.
void writeElement(const PdeObject& element, mupdf::ContentWriter& out, FormResources& resources)
{
    out << "q\n";
    switch (element.type) {
    case kPDEPath:
        writePath(static_cast<const PdePath&>(element), out, resources);
        break;
    case kPDEForm:
        writeForm(static_cast<const PdeForm&>(element), out, resources);
        break;
    case kPDEImage:
        writeImage(static_cast<const PdeImage&>(element), out, resources);
        break;
    default:
        throw Failure("The host cannot write this element.");
    }
    out << "Q\n";
}

} // namespace acrohost
