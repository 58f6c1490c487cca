/*
 * Exercises the XML helpers on one small document: finding elements by a path of tag names,
 * reading texts and attributes, and parsing itself. Each test parses the text first and then walks
 * down from the document node, so the path begins with the root element's name. Whatever is not
 * found comes back as an empty list or a null node.
 */
#include "PDF/Objects/XmlUtils.h"

#include <gtest/gtest.h>

using namespace pdf::xml;

namespace {

// The values 1 to 4 are in document order, and 4 sits under a different parent, so the texts alone
// show which branches a path visited.
const QByteArray kDocument = "<a:root>"
                             "<a:item a:kind=\"first\"><a:value>1</a:value></a:item>"
                             "<a:item><a:value>2</a:value><a:value>3</a:value></a:item>"
                             "<a:other><a:value>4</a:value></a:other>"
                             "</a:root>";

QStringList texts(const QList<QDomElement>& elements)
{
    QStringList result;
    for (const QDomElement& element : elements)
        result << TextValue(element);
    return result;
}

} // namespace

TEST(XmlUtils, PathElementsFollowsTagNamesWithPrefixes)
{
    const QDomDocument document = DocumentFromBuffer(kDocument);
    EXPECT_EQ(texts(PathElements(document, "a:root/a:item/a:value")), (QStringList{"1", "2", "3"}));
    // Names are compared with their prefix, so "root" does not match "a:root".
    EXPECT_TRUE(PathElements(document, "root/item").isEmpty());
    EXPECT_TRUE(PathElements(document, "a:root/a:item/a:value/a:deeper").isEmpty());
    // A double slash does not search all descendants as it does in XPath.
    EXPECT_TRUE(PathElements(document, "a:root//a:value").isEmpty());
    EXPECT_TRUE(PathElements(QDomNode(), "a:root").isEmpty());
}

TEST(XmlUtils, FilterCanReplaceKeepAndStop)
{
    const QDomDocument document = DocumentFromBuffer(kDocument);
    // Keeps the element it is given and ends the search among its siblings. In the second item
    // that keeps 2 and skips 3.
    const auto stopAfterFirst = [](QDomElement&, bool& stop) {
        stop = true;
        return true;
    };
    // The stop flag skips the rest of one parent's children, not other branches.
    EXPECT_EQ(texts(PathElements(document, "a:root/a:item/a:value", stopAfterFirst)), (QStringList{"1", "2"}));

    // The filter may swap the element for another one, and the swapped one is returned. The items
    // become their first values, 1 and 2, and the second is rejected.
    const auto replaceByValue = [](QDomElement& element, bool&) {
        element = element.firstChildElement("a:value");
        return element.text() != "2";
    };
    EXPECT_EQ(texts(PathElements(document, "a:root/a:item", replaceByValue)), (QStringList{"1"}));
}

TEST(XmlUtils, PathOneAndValues)
{
    const QDomDocument document = DocumentFromBuffer(kDocument);
    // Three values match this path; the first in document order is returned.
    EXPECT_EQ(TextValue(PathOne(document, QString("a:root/a:item/a:value"))), "1");
    EXPECT_TRUE(PathOne(document, QString("a:root/a:missing")).isNull());
    EXPECT_EQ(TextValue(PathOne(document, QStringList{"a:root", "a:other", "a:value"})), "4");
    EXPECT_TRUE(PathOne(document, QStringList{"a:root", "a:missing", "a:value"}).isNull());

    const QDomNode item = PathOne(document, QString("a:root/a:item"));
    // The same call finds an attribute or a child element. The flag tells a missing name from one
    // whose value is empty.
    EXPECT_EQ(ItemOrAttributeValue(item, "a:kind"), std::make_pair(true, QString("first")));
    EXPECT_EQ(ItemOrAttributeValue(item, "a:value"), std::make_pair(true, QString("1")));
    EXPECT_EQ(ItemOrAttributeValue(item, "a:none"), std::make_pair(false, QString()));
}

TEST(XmlUtils, BrokenXmlGivesAnEmptyDocument)
{
    // The tags are left open, so parsing fails, and searching the resulting empty document must
    // still be possible.
    const QDomDocument document = DocumentFromBuffer("<a:root><a:item>");
    EXPECT_TRUE(document.documentElement().isNull());
    EXPECT_TRUE(PathOne(document, QString("a:root/a:item")).isNull());
}
