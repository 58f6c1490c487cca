#pragma once

class QDataStream;

namespace pdf {

// Walks one variant in Qt's data-stream form without building it, and accepts
// it only when it is a PDF value (numbers, booleans, texts, byte arrays, lists,
// maps, names, references, streams) nested no deeper than a PDF value needs and
// whole within the data. Outside data is checked with it before Qt's own
// reader, which trusts counts and recurses without limit, gets to see it.
bool skipPdfValue(QDataStream& in);

} // namespace pdf
