/*
 * Feeds small translation files, built in memory, to readTs and compares the outcome. The helpers
 * tsFile and message assemble the XML, and readError turns a refusal into its text, so that
 * accepted and refused input can both be checked by plain comparison. The first tests settle what
 * is kept, dropped or normalised on the way into tsdata; the later ones settle which input is
 * refused, with limits on nesting and on entity expansion.
 */
#include "tests/UserInterface/Translation/TsDataPrinting.h"

#include "UserInterface/Translation/TranslationFiles.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace utils::translate;

// The body goes in as it is, so it has to be XML already, with special characters escaped by the
// caller. The root parameter exists to try another spelling of the tag.
QByteArray tsFile(const QByteArray& body, const QByteArray& root = "TS")
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<" + root +
           " version=\"2.1\" language=\"es\">\n" + body + "</" + root + ">\n";
}

// "extra" lands between source and translation, the place for a comment element.
QByteArray message(const QByteArray& source, const QByteArray& translation, const QByteArray& extra = {})
{
    return "<message><source>" + source + "</source>" + extra + "<translation>" + translation +
           "</translation></message>";
}

// Catches only std::runtime_error; any other exception leaves the function and fails the test. The
// text "no error" makes wrongly accepted input show up as a plain mismatch.
std::string readError(const QByteArray& bytes)
{
    try {
        readTs(bytes);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no error";
}

// Expected for whatever fails at the XML stage, which includes nesting too deep and entity
// expansion, not just broken markup.
const std::string notXml = "Can't parse the XML data of the translation file";

TEST(ReadTs, RootTagIgnoresCaseAndMayHoldNoContexts)
{
    EXPECT_EQ(readTs(tsFile("")), tsdata());
    const tsdata expected{{"Main Window", {{{"Custom", ""}, {"A medida", true}}}}};
    EXPECT_EQ(readTs(tsFile("<context><name>Main Window</name>" + message("Custom", "A medida") + "</context>", "ts")),
              expected);
}

TEST(ReadTs, IncompleteContextsAndMessagesAreDropped)
{
    // One input for each way to be incomplete: a blank or absent context name, a message without
    // translation element, and an empty or absent source. An empty translation element is
    // different: the message stays and counts as finished. The name "Kept" loses its surrounding
    // white space, an empty comment equals none, and messages outside a context element are
    // ignored.
    const tsdata data =
        readTs(tsFile("<context><name>  </name>" + message("Blank context", "x") +
                      "</context>"
                      "<context>" +
                      message("No name", "x") +
                      "</context>"
                      "<context><name>Only broken messages</name>"
                      "<message><source>No translation</source></message>"
                      "<message><source></source><translation>Empty source</translation></message>"
                      "</context>"
                      "<context><name>\n  Kept  \n</name>"
                      "<message><translation>No source</translation></message>" +
                      message("Empty comment", "x", "<comment></comment>") + message("Empty translation", "") +
                      "<other>ignored</other></context>"
                      "<note><name>Not a context</name>" +
                      message("Ignored", "x") + "</note>"));
    const tsdata expected{{"Kept", {{{"Empty comment", ""}, {"x", true}}, {{"Empty translation", ""}, {"", true}}}}};
    EXPECT_EQ(data, expected);
}

TEST(ReadTs, AnyNonEmptyTypeIsUnfinished)
{
    // The value of the attribute does not matter, only whether it is empty: "vanished" counts as
    // unfinished just as "unfinished" does, while type="" is the same as no type.
    const tsdata data =
        readTs(tsFile("<context><name>C</name>"
                      "<message><source>unfinished</source><translation type=\"unfinished\">a</translation></message>"
                      "<message><source>vanished</source><translation type=\"vanished\">b</translation></message>"
                      "<message><source>empty type</source><translation type=\"\">c</translation></message>"
                      "<message><source>no type</source><translation>d</translation></message>"
                      "</context>"));
    const TranslationMessages messages = data.value("C");
    // A key that is not found gives a default entry, so each translation has its own letter to
    // prove that the right message was read.
    EXPECT_EQ(messages.value({"unfinished", ""}), (TranslationEntry{"a", false}));
    EXPECT_EQ(messages.value({"vanished", ""}), (TranslationEntry{"b", false}));
    EXPECT_EQ(messages.value({"empty type", ""}), (TranslationEntry{"c", true}));
    EXPECT_EQ(messages.value({"no type", ""}), (TranslationEntry{"d", true}));
}

TEST(ReadTs, OtherElementsAreIgnoredAndPluralFormsJoined)
{
    // The plural forms are run together without a separator, "one" and "many" giving "onemany". Of
    // the other elements only comment has an effect: it becomes the second half of the key.
    const tsdata data = readTs(
        tsFile("<context><name>C</name>"
               "<message numerus=\"yes\"><location filename=\"a.cpp\" line=\"3\"/><source>%n pages</source>"
               "<oldsource>pages</oldsource><extracomment>x</extracomment><translatorcomment>y</translatorcomment>"
               "<comment>Sheet</comment>"
               "<translation><numerusform>one</numerusform><numerusform>many</numerusform></translation></message>"
               "</context>"));
    EXPECT_EQ(data, (tsdata{{"C", {{{"%n pages", "Sheet"}, {"onemany", true}}}}}));
}

TEST(ReadTs, CarriageReturnsBecomeLineFeeds)
{
    // A raw \r\n is made one line feed by XML's own line-end rule. A reference such as &#13;
    // escapes that rule and is replaced singly, so &#13;&#10; ends as two line feeds, as the
    // expected "dos\n\nlíneas\n" shows.
    const tsdata data = readTs(tsFile("<context><name>C</name>\r\n"
                                      "<message><source>two\r\nlines</source><comment>coded&#13;cr</comment>"
                                      "<translation>dos&#13;&#10;líneas&#13;</translation></message>\r\n"
                                      "</context>\r\n"));
    EXPECT_EQ(data, (tsdata{{"C", {{{"two\nlines", "coded\ncr"}, {"dos\n\nlíneas\n", true}}}}}));
}

TEST(ReadTs, ContextsOfOneNameAreJoinedAndLaterMessagesWin)
{
    // " C " is trimmed and so names the same context. Its "a" replaces the first one, while "b"
    // stays although the second context lacks it.
    const tsdata data = readTs(tsFile("<context><name>C</name>" + message("a", "first") + message("b", "b") +
                                      "</context><context><name> C </name>" + message("a", "second") + "</context>"));
    EXPECT_EQ(data, (tsdata{{"C", {{{"a", ""}, {"second", true}}, {{"b", ""}, {"b", true}}}}}));
}

TEST(ReadTs, RefusesInputThatIsNoTranslationFile)
{
    struct Case
    {
        // Printed on failure, since the loop runs all rows within one test.
        const char* what;
        QByteArray bytes;
        std::string error;
    };
    // The last row is well-formed XML with a foreign root element, so it passes the parser and
    // gets the message about the format instead.
    const Case cases[] = {
        {"empty input", "", notXml},
        {"not XML", "TS", notXml},
        {"unclosed element", "<TS><context>", notXml},
        {"another document", "<?xml version=\"1.0\"?><preset version=\"3\"/>",
         "The translation file has incorrect format"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readError(c.bytes), c.error) << c.what;
}

TEST(ReadTs, RefusesNestingDeeperThanTheSerializersAllow)
{
    // The document element and 255 levels below it are the most allowed.
    const auto nested = [](int levels) {
        // The root counts as one level, hence levels - 1 inner elements: nested(256) is TS with
        // 255 elements inside it.
        return tsFile(QByteArray("<x>").repeated(levels - 1) + QByteArray("</x>").repeated(levels - 1));
    };
    // The elements mean nothing to the reader, so the accepted file gives empty data and depth
    // alone separates the two inputs.
    EXPECT_EQ(readTs(nested(256)), tsdata());
    EXPECT_EQ(readError(nested(257)), notXml);
}

TEST(ReadTs, RefusesEntityExpansion)
{
    // Each entity repeats the one before ten times, so e1 stands for 10 copies of "lol", e2 for
    // 100 and e9 for a thousand million, about 3 GB from a few short lines.
    QByteArray laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE TS [\n<!ENTITY e0 \"lol\">\n";
    for (int level = 1; level < 10; ++level) {
        laughs += "<!ENTITY e" + QByteArray::number(level) + " \"" +
                  ("&e" + QByteArray::number(level - 1) + ";").repeated(10) + "\">\n";
    }
    laughs += "]>\n<TS><context><name>&e9;</name></context></TS>\n";

    // Each expansion stays small, but together they would fill gigabytes.
    const QByteArray quadratic = "<?xml version=\"1.0\"?>\n<!DOCTYPE TS [\n<!ENTITY a \"" + QByteArray(4000, 'a') +
                                 "\">\n]>\n<TS><context><name>" + QByteArray("&a;").repeated(100000) +
                                 "</name></context></TS>\n";
    EXPECT_EQ(readError(laughs), notXml);
    // This input nests no entities, so a limit on their depth alone would let it through; the
    // total amount of expanded text has to be bounded too.
    EXPECT_EQ(readError(quadratic), notXml);
}

} // namespace
