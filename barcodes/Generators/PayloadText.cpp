/*
 * Copies the text in one pass, replacing line breaks.
 */
#include "barcodes/Generators/PayloadText.h"

namespace BarcodesLib {

std::string replaceLineBreaks(const std::string& text, const std::string& replacement)
{
    std::string replaced;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skips the CR of a CR LF, so the pair yields one replacement, not two.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        if (text[i] == '\r' || text[i] == '\n')
            replaced += replacement;
        else
            replaced += text[i];
    }
    return replaced;
}

} // namespace BarcodesLib
