#pragma once

#include "plugin/AcrobatAPI/CosDictionary.h"
#include "plugin/AcrobatAPI/MemoryStream.h"

#include <ostream>
#include <vector>

namespace acrobat::cos {

class stream : public object
{
public:
    using object::object;

    // A new indirect stream whose data is all of data, taken as already
    // encoded with the filter named (a direct attributes dictionary holding
    // just "Filter" is made for it).
    static std::shared_ptr<stream> create(CosDoc document, as::stream& data, const std::string& filterName);
    // The same with the attributes given, which must be a direct dictionary.
    static std::shared_ptr<stream> create(CosDoc document, as::stream& data, const cos::dictionary& attributes);

    std::shared_ptr<cos::dictionary> dictionary() const;
    // The length of the stored (encoded) data.
    ASTCount length() const;

    // The data with its filters applied, all of it.
    void readRawBytes(std::ostream& out) const;
    // One read of length() bytes of the data with its filters applied; buffer
    // holds what that read gave.
    void readRawBytes(std::vector<char>& buffer) const;

    static bool hasType(CosType type) { return type == CosStream; }
};

} // namespace acrobat::cos
