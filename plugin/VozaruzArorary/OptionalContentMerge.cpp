// The output stream's last step: the optional-content groups its placed
// pages brought along become layers of the output.

#include "plugin/AcrobatAPI/CosArray.h"
#include "plugin/VozaruzArorary/AcrobatDocument.h"
#include "plugin/VozaruzArorary/AcrobatOStream.h"
#include "plugin/sdk/PICalls.h"

#include <vector>

namespace acrobat {
namespace {

// The dictionary or array under key, made direct when it is missing or of
// another type.
template <class T>
std::shared_ptr<T> fetchOrCreate(cos::dictionary& parent, const std::string& key)
{
    if (std::shared_ptr<T> found = parent.objectForKey<T>(key))
        return found;
    return parent.newObjectForKey<T>(key, cos::direct);
}

} // namespace

// Every copied group the source listed as on or off is appended to the
// output's lists, in the order of the source handles as text and of the
// source's object numbers; the source's own order, nesting and labels are
// not carried over.
void AcrobatOStream::copyOCGpropertiesFromSources()
{
    const auto properties = fetchOrCreate<cos::dictionary>(*m_document->catalog(), "OCProperties");
    const auto configuration = fetchOrCreate<cos::dictionary>(*properties, "D");
    const auto on = fetchOrCreate<cos::array>(*configuration, "ON");
    const auto off = fetchOrCreate<cos::array>(*configuration, "OFF");
    const auto order = fetchOrCreate<cos::array>(*configuration, "Order");
    const auto groups = fetchOrCreate<cos::array>(*properties, "OCGs");

    const cos::document output(m_document->getCosDoc());
    std::vector<PDOCG> registered;
    std::vector<ASBool> states;
    for (const auto& [handle, input] : m_inputs) {
        for (const auto& [number, state] : input.ocgStates) {
            const auto copied = input.clonedIds.find(number);
            if (copied == input.clonedIds.end())
                continue;
            const std::shared_ptr<cos::object> group = output.objectById(copied->second);
            (state ? on : off)->append(*group);
            order->append(*group);
            groups->append(*group);
            registered.push_back(PDOCGGetFromCosObj(*group));
            states.push_back(state);
        }
    }
    registered.push_back(nullptr);
    PDOCContextSetOCGStates(PDDocGetOCContext(m_document->getPDDoc()), registered.data(), states.data());
}

} // namespace acrobat
