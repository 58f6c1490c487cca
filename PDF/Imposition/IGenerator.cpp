/*
 * Gives the two hooks that run before processing empty bodies, so layouts may leave them out.
 */
#include "PDF/Imposition/IGenerator.h"

namespace pdf::imposition {

IGenerator::~IGenerator() = default;

void IGenerator::beforeProcessingGrid(Sheet&, const GeneratorGPP&) const
{
}

void IGenerator::beforeProcessingSheet(Sheet&, const sImpositionStatus&, const SheetImpositionParameters&) const
{
}

} // namespace pdf::imposition
