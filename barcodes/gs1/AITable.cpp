/*
 * Joins two hand-written tables, one giving the AIs that share a data pattern and one the AIs that
 * share a title, into a single list with one entry per AI. The short notation in both is expanded
 * by the helpers of AINotation.h while the list is built. The first call of aiTable builds the
 * list, and later calls return the same object. The list is sorted by key because element finds
 * its entry by binary search. A new AI therefore needs a key in a pattern row and one in a title
 * row, at whatever place in the tables reads best.
 */
#include "barcodes/gs1/AITable.h"

#include "barcodes/gs1/AINotation.h"

#include <algorithm>
#include <map>

namespace BarcodesLib::gs1 {

namespace {

// One line of either table: a text and the AIs it applies to. Both tables share this layout, so
// the same loop over expanded keys serves both, but the text means something different in each.
struct Row
{
    // In kPatterns this is the notation that parsePattern reads, such as "N13+cd X..17". In
    // kTitles it is plain wording that goes into the entry unchanged.
    const char* text;
    // The AIs in the notation of expandKeys, so a family can stand as one range: "7030-7039" means
    // ten AIs. Leading zeros belong to the key: "01" is an AI, "1" would be a different string
    // that no lookup for "01" could match.
    const char* keys;
};

// Each pattern with every AI that has it.
const Row kPatterns[] = {
    {"N18+cd", "00, 8017, 8018"},
    {"N14+cd", "01, 02"},
    {"N17+cd", "402"},
    {"N13+cd", "410, 411, 412, 413, 414, 415, 416, 417"},
    {"N13+cd X..17", "253"},
    {"N13+cd N..12", "255"},
    {"N14+cd X..16", "8003"},
    // No check digit on the 14 digits.
    {"N14 N2 N2", "8006, 8026"},
    {"N14", "8001"},
    {"N13", "7001"},
    {"N10", "4324, 4325, 7003"},
    {"N8 N..4", "8008"},
    {"N6", "11, 12, 13, 15, 16, 17, 3100-3105, 3110-3115, 3120-3125, 3130-3135, 3140-3145, 3150-3155, 3160-3165, "
           "3200-3205, 3210-3215, 3220-3225, 3230-3235, 3240-3245, 3250-3255, 3260-3265, 3270-3275, 3280-3285, "
           "3290-3295, 3300-3305, 3310-3315, 3320-3325, 3330-3335, 3340-3345, 3350-3355, 3360-3365, 3370-3375, "
           "3400-3405, 3410-3415, 3420-3425, 3430-3435, 3440-3445, 3450-3455, 3460-3465, 3470-3475, 3480-3485, "
           "3490-3495, 3500-3505, 3510-3515, 3520-3525, 3530-3535, 3540-3545, 3550-3555, 3560-3565, 3570-3575, "
           "3600-3605, 3610-3615, 3620-3625, 3630-3635, 3640-3645, 3650-3655, 3660-3665, 3670-3675, 3680-3685, "
           "3690-3695, 3950-3959, 4326, 7006, 8005"},
    {"N6..12", "7007"},
    {"N4", "3940-3943, 8111"},
    {"N3", "422, 424, 426"},
    {"N3 N..12", "423, 425"},
    {"N3 N..15", "3910-3919, 3930-3939"},
    {"N3 X..9", "421"},
    {"N3 X..27", "7030-7039"},
    {"N2", "20"},
    {"N1", "4321, 4322, 4323"},
    {"N1 X3", "7040"},
    {"N..15", "3900-3909, 3920-3929"},
    {"N..12", "8011"},
    {"N..10", "8019"},
    {"N..8", "30, 37"},
    {"N..6", "242"},
    {"N..4", "7004"},
    {"Y..30", "8010"},
    {"X2", "4307, 4317"},
    {"X2 X..28", "7230-7239"},
    {"X..2", "7010"},
    {"X..3", "427, 7008"},
    {"X..10", "7009"},
    {"X..12", "7005"},
    {"X..20", "10, 21, 22, 243, 254, 420, 4318, 7020, 7021, 7022, 710, 711, 712, 713, 714, 7240, 8002, 8012"},
    {"X..25", "8020"},
    {"X..28", "235"},
    {"X..30", "240, 241, 250, 251, 400, 401, 403, 4308, 4319, 7002, 7023, 8004, 8013, 90"},
    {"X..34", "8007"},
    {"X..35", "4300, 4301, 4310, 4311, 4320"},
    {"X..50", "8009"},
    {"X..70", "4302, 4303, 4304, 4305, 4306, 4312, 4313, 4314, 4315, 4316, 8110, 8112, 8200"},
    {"X..90", "91, 92, 93, 94, 95, 96, 97, 98, 99"},
};

// The GS1 General Specifications' description of each AI.
const Row kTitles[] = {
    {"Serial Shipping Container Code (SSCC)", "00"},
    {"Global Trade Item Number (GTIN)", "01"},
    {"Global Trade Item Number (GTIN) of contained trade items", "02"},
    {"Batch or lot number", "10"},
    {"Production date (YYMMDD)", "11"},
    {"Due date (YYMMDD)", "12"},
    {"Packaging date (YYMMDD)", "13"},
    {"Best before date (YYMMDD)", "15"},
    {"Sell by date (YYMMDD)", "16"},
    {"Expiration date (YYMMDD)", "17"},
    {"Internal product variant", "20"},
    {"Serial number", "21"},
    {"Consumer product variant", "22"},
    {"Third Party Controlled, Serialised Extension of GTIN (TPX)", "235"},
    {"Additional product identification assigned by the manufacturer", "240"},
    {"Customer part number", "241"},
    {"Made-to-Order variation number", "242"},
    {"Packaging component number", "243"},
    {"Secondary serial number", "250"},
    {"Reference to source entity", "251"},
    {"Global Document Type Identifier (GDTI)", "253"},
    {"Global Location Number (GLN) extension component", "254"},
    {"Global Coupon Number (GCN)", "255"},
    {"Variable count of items (variable measure trade item)", "30"},
    {"Net weight, kilograms (variable measure trade item)", "3100-3105"},
    {"Length or first dimension, metres (variable measure trade item)", "3110-3115"},
    {"Width, diameter, or second dimension, metres (variable measure trade item)", "3120-3125"},
    {"Depth, thickness, height, or third dimension, metres (variable measure trade item)", "3130-3135"},
    {"Area, square metres (variable measure trade item)", "3140-3145"},
    {"Net volume, litres (variable measure trade item)", "3150-3155"},
    {"Net volume, cubic metres (variable measure trade item)", "3160-3165"},
    {"Net weight, pounds (variable measure trade item)", "3200-3205"},
    {"Length or first dimension, inches (variable measure trade item)", "3210-3215"},
    {"Length or first dimension, feet (variable measure trade item)", "3220-3225"},
    {"Length or first dimension, yards (variable measure trade item)", "3230-3235"},
    {"Width, diameter, or second dimension, inches (variable measure trade item)", "3240-3245"},
    {"Width, diameter, or second dimension, feet (variable measure trade item)", "3250-3255"},
    {"Width, diameter, or second dimension, yards (variable measure trade item)", "3260-3265"},
    {"Depth, thickness, height, or third dimension, inches (variable measure trade item)", "3270-3275"},
    {"Depth, thickness, height, or third dimension, feet (variable measure trade item)", "3280-3285"},
    {"Depth, thickness, height, or third dimension, yards (variable measure trade item)", "3290-3295"},
    {"Logistic weight, kilograms", "3300-3305"},
    {"Length or first dimension, metres", "3310-3315"},
    {"Width, diameter, or second dimension, metres", "3320-3325"},
    {"Depth, thickness, height, or third dimension, metres", "3330-3335"},
    {"Area, square metres", "3340-3345"},
    {"Logistic volume, litres", "3350-3355"},
    {"Logistic volume, cubic metres", "3360-3365"},
    {"Kilograms per square metre", "3370-3375"},
    {"Logistic weight, pounds", "3400-3405"},
    {"Length or first dimension, inches", "3410-3415"},
    {"Length or first dimension, feet", "3420-3425"},
    {"Length or first dimension, yards", "3430-3435"},
    {"Width, diameter, or second dimension, inches", "3440-3445"},
    {"Width, diameter, or second dimension, feet", "3450-3455"},
    {"Width, diameter, or second dimension, yard", "3460-3465"},
    {"Depth, thickness, height, or third dimension, inches", "3470-3475"},
    {"Depth, thickness, height, or third dimension, feet", "3480-3485"},
    {"Depth, thickness, height, or third dimension, yards", "3490-3495"},
    {"Area, square inches (variable measure trade item)", "3500-3505"},
    {"Area, square feet (variable measure trade item)", "3510-3515"},
    {"Area, square yards (variable measure trade item)", "3520-3525"},
    {"Area, square inches", "3530-3535"},
    {"Area, square feet", "3540-3545"},
    {"Area, square yards", "3550-3555"},
    {"Net weight, troy ounces (variable measure trade item)", "3560-3565"},
    {"Net weight (or volume), ounces (variable measure trade item)", "3570-3575"},
    {"Net volume, quarts (variable measure trade item)", "3600-3605"},
    {"Net volume, gallons U.S. (variable measure trade item)", "3610-3615"},
    {"Logistic volume, quarts", "3620-3625"},
    {"Logistic volume, gallons U.S.", "3630-3635"},
    {"Net volume, cubic inches (variable measure trade item)", "3640-3645"},
    {"Net volume, cubic feet (variable measure trade item)", "3650-3655"},
    {"Net volume, cubic yards (variable measure trade item)", "3660-3665"},
    {"Logistic volume, cubic inches", "3670-3675"},
    {"Logistic volume, cubic feet", "3680-3685"},
    {"Logistic volume, cubic yards", "3690-3695"},
    {"Count of trade items or trade item pieces contained in a logistic unit", "37"},
    {"Applicable amount payable or Coupon value, local currency", "3900-3909"},
    {"Applicable amount payable with ISO currency code", "3910-3919"},
    {"Applicable amount payable, single monetary area (variable measure trade item)", "3920-3929"},
    {"Applicable amount payable with ISO currency code (variable measure trade item)", "3930-3939"},
    {"Percentage discount of a coupon", "3940-3943"},
    {"Amount payable per unit of measure single monetary area (variable measure trade item)", "3950-3959"},
    {"Customer's purchase order number", "400"},
    {"Global Identification Number for Consignment (GINC)", "401"},
    {"Global Shipment Identification Number (GSIN)", "402"},
    {"Routing code", "403"},
    {"Ship to - Deliver to Global Location Number", "410"},
    {"Bill to - Invoice to Global Location Number", "411"},
    {"Purchased from Global Location Number", "412"},
    {"Ship for - Deliver for - Forward to Global Location Number", "413"},
    {"Identification of a physical location - Global Location Number", "414"},
    {"Global Location Number of the invoicing party", "415"},
    {"Global Location Number of the production or service location", "416"},
    {"Party Global Location Number", "417"},
    {"Ship to - Deliver to postal code within a single postal authority", "420"},
    {"Ship to - Deliver to postal code with ISO country code", "421"},
    {"Country of origin of a trade item", "422"},
    {"Country of initial processing", "423"},
    {"Country of processing", "424"},
    {"Country of disassembly", "425"},
    {"Country covering full process chain", "426"},
    {"Country subdivision of origin", "427"},
    {"Ship-to / Deliver-to company name", "4300"},
    {"Ship-to / Deliver-to contact", "4301"},
    {"Ship-to / Deliver-to address line 1", "4302"},
    {"Ship-to / Deliver-to address line 2", "4303"},
    {"Ship-to / Deliver-to suburb", "4304"},
    {"Ship-to / Deliver-to locality", "4305"},
    {"Ship-to / Deliver-to region", "4306"},
    {"Ship-to / Deliver-to country code", "4307"},
    {"Ship-to / Deliver-to telephone number", "4308"},
    {"Return-to company name", "4310"},
    {"Return-to contact", "4311"},
    {"Return-to address line 1", "4312"},
    {"Return-to address line 2", "4313"},
    {"Return-to suburb", "4314"},
    {"Return-to locality", "4315"},
    {"Return-to region", "4316"},
    {"Return-to country code", "4317"},
    {"Return-to postal code", "4318"},
    {"Return-to telephone number", "4319"},
    {"Service code description", "4320"},
    {"Dangerous goods flag", "4321"},
    {"Authority to leave", "4322"},
    {"Signature required flag", "4323"},
    {"Not before delivery date time", "4324"},
    {"Not after delivery date time", "4325"},
    {"Release date", "4326"},
    {"NATO Stock Number (NSN)", "7001"},
    {"UN/ECE meat carcasses and cuts classification", "7002"},
    {"Expiration date and time", "7003"},
    {"Active potency", "7004"},
    {"Catch area", "7005"},
    {"First freeze date", "7006"},
    {"Harvest date", "7007"},
    {"Species for fishery purposes", "7008"},
    {"Fishing gear type", "7009"},
    {"Production method", "7010"},
    {"Refurbishment lot ID", "7020"},
    {"Functional status", "7021"},
    {"Revision status", "7022"},
    {"Global Individual Asset Identifier (GIAI) of an assembly", "7023"},
    {"Number of processor with ISO country code", "7030-7039"},
    {"GS1 UIC with Extension 1 and Importer index", "7040"},
    {"National Healthcare Reimbursement Number (NHRN) - Germany PZN", "710"},
    {"National Healthcare Reimbursement Number (NHRN) - France CIP", "711"},
    {"National Healthcare Reimbursement Number (NHRN) - Spain CN", "712"},
    {"National Healthcare Reimbursement Number (NHRN) - Brasil DRN", "713"},
    {"National Healthcare Reimbursement Number (NHRN) - Portugal AIM", "714"},
    {"Certification reference", "7230-7239"},
    {"Protocol ID", "7240"},
    {"Roll products (width, length, core diameter, direction, splices)", "8001"},
    {"Cellular mobile telephone identifier", "8002"},
    {"Global Returnable Asset Identifier (GRAI)", "8003"},
    {"Global Individual Asset Identifier (GIAI)", "8004"},
    {"Price per unit of measure", "8005"},
    {"Identification of an individual trade item piece (ITIP)", "8006"},
    {"International Bank Account Number (IBAN)", "8007"},
    {"Date and time of production", "8008"},
    {"Optically readable sensor indicator", "8009"},
    {"Component/Part Identifier (CPID)", "8010"},
    {"Component/Part Identifier serial number (CPID SERIAL)", "8011"},
    {"Software version", "8012"},
    {"Global Model Number (GMN)", "8013"},
    {"Global Service Relation Number to identify the relationship between an organisation offering services and "
     "the provider of services",
     "8017"},
    {"Global Service Relation Number to identify the relationship between an organisation offering services and "
     "the recipient of services",
     "8018"},
    {"Service Relation Instance Number (SRIN)", "8019"},
    {"Payment slip reference number", "8020"},
    {"Identification of pieces of a trade item (ITIP) contained in a logistic unit", "8026"},
    {"Coupon code identification for use in North America", "8110"},
    {"Loyalty points of a coupon", "8111"},
    {"Positive offer file coupon code identification for use in North America", "8112"},
    {"Extended Packaging URL", "8200"},
    {"Information mutually agreed between trading partners", "90"},
    {"Company internal information", "91-99"},
};

// Works in two passes, titles first and patterns second, because the two tables group the AIs
// differently: "8017, 8018" share one pattern but have a title each. For 402 the first pass stores
// its title under "402"; the second reaches the row "N17+cd" and adds an entry with the key 402,
// that title and one field of 17 digits ending in a check digit. Only the pattern rows create
// entries. A key that stands in kTitles alone leaves no trace in the result.
std::vector<AIDefinition> buildTable()
{
    // Titles by single AI, needed only while the table is built. The entries receive their own
    // copies of the strings, so nothing refers to this map once the function returns.
    std::map<std::string, std::string> titles;
    for (const Row& row : kTitles) {
        // A range spreads its title over its whole family: "3100-3105" stores the same text under
        // six keys. Should a key occur in two title rows, the later row wins, since the assignment
        // overwrites the earlier text.
        for (const std::string& key : expandKeys(row.keys))
            titles[key] = row.text;
    }

    // Filled in the order of the pattern rows, so until the sort below it is grouped by pattern:
    // 00, 8017 and 8018 come first, then 01 and 02.
    std::vector<AIDefinition> table;
    for (const Row& row : kPatterns) {
        // Parsed once per row, outside the inner loop, and then copied into each entry of the row;
        // the N6 row alone serves well over a hundred AIs. The row "N13+cd X..17" gives two items,
        // in the order in which the fields stand in the data: 13 digits with the check digit flag,
        // then a field of up to 17 characters.
        const std::vector<PatternItem> pattern = parsePattern(row.text);
        // The braces fill AIDefinition in the order of its members, so reordering ai and title
        // there would swap them here without a compile error. An AI without a title row gets an
        // empty title, because operator[] creates the missing map element. An AI must stand in one
        // pattern row only: a second mention would add a second entry with the same key, and the
        // lookup would return just one of the two.
        for (const std::string& key : expandKeys(row.keys))
            table.push_back({key, titles[key], pattern});
    }
    // The order is that of the strings, not of the numbers: "7040" comes before "710", because the
    // third character is the first that differs in a way that...
    std::sort(table.begin(), table.end(), [](const AIDefinition& a, const AIDefinition& b) { return a.ai < b.ai; });
    return table;
}

} // namespace

// Hands out a reference to the one shared list, so a call after the first costs next to nothing
// and copies no entries. The reference stays valid until the program destroys its static objects
// at exit.
const std::vector<AIDefinition>& aiTable()
{
    // A local static is initialised when control first reaches it, and the language makes other
    // threads wait until that is done, so no lock is needed here. If building throws, the variable
    // counts as uninitialised and the next call tries again. Being const, the list can be read
    // from several threads afterwards.
    static const std::vector<AIDefinition> table = buildTable();
    return table;
}

// Looks the key up by binary search and returns a copy, which the caller may keep or change
// without touching the shared table. An unknown key is no error: the result then has an empty key,
// title and pattern, and the empty pattern is what tells it from a real entry.
AIDefinition element(const std::string& ai)
{
    // Only a shortcut: the search would end at "00", find it unequal and give the same empty
    // definition. Returning here avoids building the table for an empty key.
    if (ai.empty())
        return {};
    const std::vector<AIDefinition>& table = aiTable();
    // Finds the first entry whose key is not less than the one asked for, which need not be equal
    // to it: "310" stops at "3100", and "999" runs past the last entry. The comparison must order
    // keys exactly as the sort in buildTable does, or the search would miss entries that exist.
    const auto found =
        std::lower_bound(table.begin(), table.end(), ai,
                         [](const AIDefinition& entry, const std::string& key) { return entry.ai < key; });
    // The end must be tested first, since there is no entry to read there. The comparison then
    // turns away near hits, so "310" gives an empty definition and not that of 3100.
    if (found == table.end() || found->ai != ai)
        return {};
    return *found;
}

} // namespace BarcodesLib::gs1
