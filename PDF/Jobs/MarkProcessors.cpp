#include "PDF/Jobs/ImpositionManager.h"

namespace pdf {

// No mark kind is drawn yet: every item adds nothing.
void ImpositionManager::addMarkProcessors(imposition::SheetBuilder&, const imposition::IGeneratorPtr&,
                                          const app::model::MarkParameters&, std::uint64_t,
                                          const std::set<std::string>&) const
{
}

} // namespace pdf
