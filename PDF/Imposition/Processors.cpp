/*
 * Defines the defaulted destructors of the three processor interfaces out of line, in one shared
 * translation unit.
 */
#include "PDF/Imposition/IAddPageProcessorDelegate.h"
#include "PDF/Imposition/IPageProcessor.h"
#include "PDF/Imposition/ISheetProcessor.h"

namespace pdf::imposition {

IPageProcessor::~IPageProcessor() = default;
ISheetProcessor::~ISheetProcessor() = default;
IAddPageProcessorDelegate::~IAddPageProcessorDelegate() = default;

} // namespace pdf::imposition
