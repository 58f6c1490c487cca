#pragma once

#include "barcodes/IGenerator.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace BarcodesLib {

// One barcode kind the factory knows.
struct Generator
{
    using Creator = std::function<std::shared_ptr<IGenerator>()>;

    Generator() = default;
    Generator(std::string id, std::string name, Creator creator);

    // Byte-wise on the display name, as std::string compares.
    bool operator<(const Generator& other) const { return name < other.name; }

    std::string id;
    std::string name;
    Creator creator;
};

// The barcode kinds by id, sorted by display name. Complete once constructed;
// may then be read from several threads.
class GeneratorsFactory
{
public:
    GeneratorsFactory();

    // A new generator with the kind's defaults; empty for an unknown id (ids
    // match exactly, case included).
    std::shared_ptr<IGenerator> create(const std::string& id) const;
    const std::vector<Generator>& all() const;
    // Empty for an unknown id.
    std::string id2name(const std::string& id) const;

private:
    const Generator* find(const std::string& id) const;

    std::vector<Generator> m_generators;
};

} // namespace BarcodesLib
