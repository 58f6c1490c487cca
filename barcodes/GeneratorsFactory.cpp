/*
 * Copies the table of kinds once, sorts it by display name, and answers lookups by id from that
 * copy. Creating and naming a kind both go through find, which returns a pointer into the vector,
 * so the vector must not change while such a pointer is in use.
 */
#include "barcodes/GeneratorsFactory.h"

#include "barcodes/GeneratorsTable.h"

#include <algorithm>

namespace BarcodesLib {

Generator::Generator(std::string id_, std::string name_, Creator creator_)
    : id(std::move(id_))
    , name(std::move(name_))
    , creator(std::move(creator_))
{
}

GeneratorsFactory::GeneratorsFactory()
    : m_generators(registeredGenerators())
{
    // Kinds with equal names would end up in no guaranteed order, as std::sort is not stable.
    std::sort(m_generators.begin(), m_generators.end());
}

std::shared_ptr<IGenerator> GeneratorsFactory::create(const std::string& id) const
{
    const Generator* generator = find(id);
    return generator ? generator->creator() : nullptr;
}

const std::vector<Generator>& GeneratorsFactory::all() const
{
    return m_generators;
}

std::string GeneratorsFactory::id2name(const std::string& id) const
{
    const Generator* generator = find(id);
    return generator ? generator->name : std::string();
}

const Generator* GeneratorsFactory::find(const std::string& id) const
{
    // A linear search, since the order is by name and not by id.
    const auto found = std::find_if(m_generators.begin(), m_generators.end(),
                                    [&](const Generator& generator) { return generator.id == id; });
    return found == m_generators.end() ? nullptr : &*found;
}

} // namespace BarcodesLib
