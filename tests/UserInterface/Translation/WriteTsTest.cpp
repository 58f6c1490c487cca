/*
 * Checks that writeTs lays out translation data as TS XML byte for byte, and that readTs gets the
 * same data back from it. The data maps a context name to its messages, and a message maps a pair
 * of source and comment to a pair of translation and finished flag. The exact texts pin order,
 * indentation and the unfinished mark; the round trips pin that escaping and blanks lose nothing.
 */
#include "tests/UserInterface/Translation/TsDataPrinting.h"

#include "UserInterface/Translation/TranslationFiles.h"

#include <gtest/gtest.h>

namespace {

using namespace utils::translate;

const QByteArray header = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n";

TEST(WriteTs, EmptyDataGivesTheHeaderAndTheEnd)
{
    EXPECT_EQ(writeTs(tsdata()), header + "</TS>\n");
}

TEST(WriteTs, LaysOutContextsAndMessagesInKeyOrder)
{
    // The entries stand here in another order than in the output: "Layout Panel" must come before
    // "Marks Panel", and the two "Registration" messages are ordered by comment, "Location" before
    // "Page side". A false flag gives the unfinished type, and an empty comment gives no comment
    // element at all.
    const tsdata data{
        {"Marks Panel",
         {{{"Registration", "Page side"}, {"Registro", true}},
          {{"Registration", "Location"}, {"", false}},
          {{"Bull Eye", ""}, {"Diana", true}}}},
        {"Layout Panel", {{{"N-Up", ""}, {"", false}}}},
    };
    EXPECT_EQ(writeTs(data), header + "<context>\n"
                                      "    <name>Layout Panel</name>\n"
                                      "    <message>\n"
                                      "        <source>N-Up</source>\n"
                                      "        <translation type=\"unfinished\"></translation>\n"
                                      "    </message>\n"
                                      "</context>\n"
                                      "<context>\n"
                                      "    <name>Marks Panel</name>\n"
                                      "    <message>\n"
                                      "        <source>Bull Eye</source>\n"
                                      "        <translation>Diana</translation>\n"
                                      "    </message>\n"
                                      "    <message>\n"
                                      "        <source>Registration</source>\n"
                                      "        <comment>Location</comment>\n"
                                      "        <translation type=\"unfinished\"></translation>\n"
                                      "    </message>\n"
                                      "    <message>\n"
                                      "        <source>Registration</source>\n"
                                      "        <comment>Page side</comment>\n"
                                      "        <translation>Registro</translation>\n"
                                      "    </message>\n"
                                      "</context>\n"
                                      "</TS>\n");
}

TEST(WriteTs, EscapesMarkupAndReadsBackUnchanged)
{
    // Between them the texts hold the five characters XML has named entities for. An ampersand
    // replaced after the others would escape their entities a second time, and the searches below
    // would fail.
    const tsdata data{{"Print & Fold", {{{"Can't <b>", "\"quoted\""}, {"No puede '<' & \"b\" >", true}}}}};
    const QByteArray written = writeTs(data);
    EXPECT_NE(written.indexOf("<name>Print &amp; Fold</name>"), -1) << written.constData();
    EXPECT_NE(written.indexOf("<source>Can&apos;t &lt;b&gt;</source>"), -1) << written.constData();
    EXPECT_NE(written.indexOf("<comment>&quot;quoted&quot;</comment>"), -1) << written.constData();
    EXPECT_NE(written.indexOf("<translation>No puede &apos;&lt;&apos; &amp; &quot;b&quot; &gt;</translation>"), -1)
        << written.constData();
    EXPECT_EQ(readTs(written), data);
}

TEST(WriteTs, WrittenDataReadsBackEqual)
{
    // Each message holds something a round trip could lose: line breaks inside a text, letters
    // outside ASCII, a translation that is there but unfinished, blanks around a source, and
    // translations of one blank or one line break, which a reader that trims or skips white space
    // would return empty.
    const tsdata data{
        {"Main Window",
         {{{"This preset uses page scaling factor which is not supported.\n\nScaling will be ignored.", ""},
           {"Этот пресет использует масштаб страницы.\n\nМасштаб не учитывается.", true}},
          {{"Untitled %1", ""}, {"无标题 %1", false}},
          {{" padded ", "with comment"}, {"", false}},
          {{"Separator", "blank"}, {" ", true}},
          {{"Separator", "line break"}, {"\n", true}}}},
        {"Marks Panel", {{{"File {filename}, imposed on {date} {time}", ""}, {"Archivo {filename}", true}}}},
    };
    EXPECT_EQ(readTs(writeTs(data)), data);
}

} // namespace
