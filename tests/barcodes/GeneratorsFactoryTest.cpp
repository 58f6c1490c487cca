/*
 * Checks the factory that lists the barcode kinds and creates a generator from an id. Two tables
 * hold the expectations: one gives ids and names in listing order, the other ties each id to its
 * exact class. The first test joins them and compares the result with all(), create() and
 * id2name(). The others cover the order of names, unknown ids, and the independence of created
 * generators from each other and from the factory.
 */
#include "barcodes/GeneratorsFactory.h"
#include "barcodes/Generators/AustralianPostGenerator.h"
#include "barcodes/Generators/AztecCodeGenerator.h"
#include "barcodes/Generators/BC412Generator.h"
#include "barcodes/Generators/CodabarGenerator.h"
#include "barcodes/Generators/Code128Generator.h"
#include "barcodes/Generators/Code39Generator.h"
#include "barcodes/Generators/Code93Generator.h"
#include "barcodes/Generators/DataMatrixGenerator.h"
#include "barcodes/Generators/EAN13Generator.h"
#include "barcodes/Generators/EAN8Generator.h"
#include "barcodes/Generators/ISBN13Generator.h"
#include "barcodes/Generators/ITF14Generator.h"
#include "barcodes/Generators/Interleaved2Of5Generator.h"
#include "barcodes/Generators/PDF417Generator.h"
#include "barcodes/Generators/PharmacodeGenerator.h"
#include "barcodes/Generators/QREPCGenerator.h"
#include "barcodes/Generators/QRGenerator.h"
#include "barcodes/Generators/QRVCardGenerator.h"
#include "barcodes/Generators/QRWiFiGenerator.h"
#include "barcodes/Generators/RM4SCCKlantIndexGenerator.h"
#include "barcodes/Generators/RM4SCCRoyalMailGenerator.h"
#include "barcodes/Generators/UPCAGenerator.h"
#include "barcodes/Generators/UPCANDCGenerator.h"
#include "barcodes/Generators/UPCEGenerator.h"
#include "barcodes/Generators/USPSOneCodeGenerator.h"
#include "barcodes/Generators/USPSPlanetGenerator.h"
#include "barcodes/Generators/USPSPostnetGenerator.h"
#include "barcodes/Properties/MainText.h"
#include "barcodes/gs1/DataBarExpandedGenerators.h"
#include "barcodes/gs1/DataBarFixedLengthGenerators.h"
#include "barcodes/gs1/GS1_128Generator.h"
#include "barcodes/gs1/GS1_DataMatrixGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <typeindex>

using namespace BarcodesLib;

namespace {

// One expected entry of the listing. The table below is in byte order of the names, so a new kind
// goes where its name sorts and not at the end. The same id must also be in the table of classes,
// or the listing test leaves it out of the expected list.
struct KindRow
{
    // The key that create() and id2name() take, matched exactly.
    const char* id;
    // The display name, which decides the place in the listing.
    const char* name;
};

// Every kind of the library in the order `all` lists them.
const std::vector<KindRow> kAllKinds{
    {"australian-post", "Australian Post"},
    {"aztec-code", "Aztec code"},
    {"bc412", "BC412"},
    {"codabar", "Codabar"},
    {"code-128", "Code-128"},
    {"code-39", "Code-39"},
    {"code-93", "Code-93"},
    {"datamatrix", "Data Matrix"},
    {"databar-expanded", "DataBar Expanded"},
    {"databar-expanded-stacked", "DataBar Expanded Stacked"},
    {"databar-limited", "DataBar Limited"},
    {"databar-omnidirectional", "DataBar Omnidirectional"},
    {"databar-stacked", "DataBar Stacked"},
    {"databar-stacked-omnidirectional", "DataBar Stacked Omnidirectional"},
    {"databar-truncated", "DataBar Truncated"},
    {"ean-13", "EAN-13"},
    {"ean-8", "EAN-8"},
    {"qr-epc-code", "EPC QR Code"},
    {"gs1-datamatrix", "GS1 DataMatrix"},
    {"gs1-128", "GS1-128"},
    {"isbn-13", "ISBN-13"},
    {"itf-14", "ITF-14"},
    {"i25", "Interleaved 2 of 5"},
    {"kix", "KIX Code"},
    {"ndc", "National Drug Code"},
    {"pdf-417", "PDF-417"},
    {"pharmacode", "Pharmacode"},
    {"qr-code", "QR Code"},
    {"qr-vcard-code", "QR Code with vCard"},
    {"royalmail", "Royal Mail (RM4SCC)"},
    {"upc-a", "UPC-A"},
    {"upc-e", "UPC-E"},
    {"onecode", "USPS OneCode"},
    {"planet", "USPS Planet"},
    {"postnet", "USPS Postnet"},
    {"qr-wifi-code", "Wi-Fi QR Code"},
};

// The kinds built so far and the class each id makes; a kind adds its row here.
const std::vector<std::pair<const char*, std::type_index>> kBuiltKinds{
    {"code-39", typeid(Code39Generator)},
    {"databar-expanded", typeid(DataBarExpandedGenerator)},
    {"databar-expanded-stacked", typeid(DataBarExpandedStackedGenerator)},
    {"databar-limited", typeid(DataBarLimitedGenerator)},
    {"databar-omnidirectional", typeid(DataBarOmniGenerator)},
    {"databar-stacked", typeid(DataBarStackedGenerator)},
    {"databar-stacked-omnidirectional", typeid(DataBarOmniStackedGenerator)},
    {"databar-truncated", typeid(DataBarTruncatedGenerator)},
    {"datamatrix", typeid(DataMatrixGenerator)},
    {"gs1-128", typeid(GS1_128Generator)},
    {"gs1-datamatrix", typeid(GS1_DataMatrixGenerator)},
    {"qr-code", typeid(QRGenerator)},
    {"code-93", typeid(Code93Generator)},
    {"code-128", typeid(Code128Generator)},
    {"itf-14", typeid(ITF14Generator)},
    {"codabar", typeid(CodabarGenerator)},
    {"i25", typeid(Interleaved2Of5Generator)},
    {"aztec-code", typeid(AztecCodeGenerator)},
    {"qr-vcard-code", typeid(QRVCardGenerator)},
    {"qr-wifi-code", typeid(QRWiFiGenerator)},
    {"qr-epc-code", typeid(QREPCGenerator)},
    {"pdf-417", typeid(PDF417Generator)},
    {"pharmacode", typeid(PharmacodeGenerator)},
    {"postnet", typeid(USPSPostnetGenerator)},
    {"planet", typeid(USPSPlanetGenerator)},
    {"onecode", typeid(USPSOneCodeGenerator)},
    {"royalmail", typeid(RM4SCCRoyalMailGenerator)},
    {"kix", typeid(RM4SCCKlantIndexGenerator)},
    {"australian-post", typeid(AustralianPostGenerator)},
    {"bc412", typeid(BC412Generator)},
    {"ean-13", typeid(EAN13Generator)},
    {"ean-8", typeid(EAN8Generator)},
    {"isbn-13", typeid(ISBN13Generator)},
    {"upc-a", typeid(UPCAGenerator)},
    {"ndc", typeid(UPCANDCGenerator)},
    {"upc-e", typeid(UPCEGenerator)},
};

} // namespace

TEST(GeneratorsFactory, ListsTheBuiltKindsInTheirPlaces)
{
    // Walks the full table and keeps the rows that have a class, so the order comes from the first
    // table and the order of the second does not matter.
    std::vector<std::string> expected;
    for (const KindRow& row : kAllKinds) {
        // Both ids are C strings; one is wrapped in std::string so that the characters are
        // compared and not the pointers.
        const bool built = std::any_of(kBuiltKinds.begin(), kBuiltKinds.end(),
                                       [&](const auto& kind) { return row.id == std::string(kind.first); });
        if (built)
            expected.push_back(std::string(row.id) + " " + row.name);
    }
    std::vector<std::string> listed;
    const GeneratorsFactory factory;
    // Id and name are joined into one string, so a swapped name, a wrong id and a wrong place all
    // show up in the single comparison below.
    for (const Generator& generator : factory.all())
        listed.push_back(generator.id + " " + generator.name);
    EXPECT_EQ(listed, expected);

    // The listing alone does not prove that an id makes the right generator, so each one is also
    // created and looked up by name.
    for (const auto& [id, type] : kBuiltKinds) {
        const auto generator = factory.create(id);
        // Stops the test on null, because the next line dereferences the pointer.
        ASSERT_NE(generator, nullptr) << id;
        // typeid on the dereferenced pointer gives the class of the object itself. The match is
        // exact: a class derived from the expected one would fail, as would its base.
        EXPECT_EQ(std::type_index(typeid(*generator)), type) << id;
        // The lookup expects each id of the class table to have a row in the table of names.
        EXPECT_EQ(factory.id2name(id), std::find_if(kAllKinds.begin(), kAllKinds.end(), [&](const KindRow& row) {
                                           return row.id == std::string(id);
                                       })->name);
    }
}

TEST(GeneratorsFactory, NamesSortByteWise)
{
    // The records get an empty id and no creator, so the names alone can decide the order.
    std::vector<Generator> records;
    for (const char* name : {"Interleaved 2 of 5", "DataBar Expanded", "Wi-Fi QR Code", "ITF-14", "Data Matrix",
                             "EPC QR Code", "EAN-8", "GS1 DataMatrix", "Code-39", "Code-128"})
        records.emplace_back("", name, nullptr);
    // Uses the record's own less-than operator. Bytes are compared, not letters of a language: the
    // space in Data Matrix sorts before the B of DataBar, and the capital T of ITF-14 before the
    // small n of Interleaved. Digits are not read as numbers either, so Code-128 comes before
    // Code-39.
    std::sort(records.begin(), records.end());
    std::vector<std::string> names;
    for (const Generator& record : records)
        names.push_back(record.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Code-128", "Code-39", "Data Matrix", "DataBar Expanded", "EAN-8",
                                               "EPC QR Code", "GS1 DataMatrix", "ITF-14", "Interleaved 2 of 5",
                                               "Wi-Fi QR Code"}));
    // A prefix sorts first.
    EXPECT_TRUE(Generator("", "QR Code", nullptr) < Generator("", "QR Code with vCard", nullptr));
    // A record is not less than its equal, which std::sort requires of the ordering.
    EXPECT_FALSE(Generator("", "QR Code", nullptr) < Generator("", "QR Code", nullptr));
}

TEST(GeneratorsFactory, UnknownIdsGiveNothing)
{
    const GeneratorsFactory factory;
    // Lookup is exact: upper case, a trailing space or a display name in place of the id finds
    // nothing.
    for (const char* id : {"", "Code-39", "CODE-39", "qr-code ", "Data Matrix", "no-such-kind"}) {
        EXPECT_EQ(factory.create(id), nullptr) << id;
        // An unknown id gives an empty name and a null generator, so callers can test the result
        // and need not catch anything.
        EXPECT_EQ(factory.id2name(id), "") << id;
    }
    // A default-made record has no creator to call.
    EXPECT_EQ(Generator().creator, nullptr);
}

TEST(GeneratorsFactory, EveryCreateMakesANewObject)
{
    const GeneratorsFactory factory;
    for (const Generator& generator : factory.all()) {
        // Both objects are held while they are compared; if the first were released early, the
        // second could get the same address and the test would prove nothing.
        const auto first = factory.create(generator.id);
        const auto second = factory.create(generator.id);
        ASSERT_NE(first, nullptr);
        EXPECT_NE(first, second) << generator.id;
    }

    // Different addresses could still share data, so one object is changed and the other must keep
    // its default text.
    const auto first = factory.create("qr-code");
    const auto second = factory.create("qr-code");
    // The factory returns the general interface, and the text is reached by a cast to IMainText.
    // Cast as a reference, it throws if the generator does not have that interface.
    dynamic_cast<IMainText&>(*first).setMainText("changed");
    EXPECT_EQ(dynamic_cast<IMainText&>(*second).mainText(), "Sample Text");
}

TEST(GeneratorsFactory, GeneratorsOutliveTheirFactory)
{
    // Declared outside the block so that it is still held after the factory is destroyed at the
    // closing brace.
    std::shared_ptr<IGenerator> generator;
    {
        const GeneratorsFactory factory;
        generator = factory.create("datamatrix");
    }
    // The call runs without a living factory, so a generator must not keep a reference into the
    // one that made it.
    EXPECT_EQ(generator->Validate(), 0);
}
