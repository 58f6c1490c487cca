#include "basics/FileNameBytes.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTextDecoder>
#include <QTextEncoder>

#include <gtest/gtest.h>

#include <memory>

namespace {

class FileNameBytes : public testing::Test
{
protected:
    static void SetUpTestSuite() { aux::keepFileNameBytes(); }
};

// Latin-1 bytes, cut and malformed sequences, encoded surrogates, overlong
// forms, code points past U+10FFFF, and the private characters that stand for
// bytes, written as UTF-8 by a name's owner.
const QByteArray names[] = {
    "caf\xe9-\xff.pdf", "\xe2\x82", "x\xe2\x82y",   "\xed\xa0\x80", "\xc0\xaf",  "\xf4\x90\x80\x80",
    "\xee\xbe\x80.pdf", "\x80\xbf", "\xf0\x9f\x93", "\xfe\xfe",     "plain.pdf", "caf\xc3\xa9 \xf0\x9f\x93\x84.pdf",
};

TEST_F(FileNameBytes, EveryNameComesBackByItsBytes)
{
    for (const QByteArray& name : names) {
        SCOPED_TRACE(name.toHex().toStdString());
        EXPECT_EQ(QFile::encodeName(QFile::decodeName(name)), name);
    }
}

// Read a block at a time, as a stream reads a file.
TEST_F(FileNameBytes, ASequenceCutBetweenTwoBlocksIsDecodedWhole)
{
    const QByteArray text = "caf\xc3\xa9 \xe9 \xf0\x9f\x93\x84.pdf";
    const std::unique_ptr<QTextDecoder> decoder(QTextCodec::codecForLocale()->makeDecoder());
    const std::unique_ptr<QTextEncoder> encoder(QTextCodec::codecForLocale()->makeEncoder());
    QString decoded;
    QByteArray encoded;
    for (const char byte : text) {
        const QString part = decoder->toUnicode(&byte, 1);
        decoded += part;
        encoded += encoder->fromUnicode(part);
    }
    EXPECT_EQ(decoded, QFile::decodeName(text));
    EXPECT_EQ(encoded, text);
}

// Valid UTF-8 reads as UTF-8; a byte of none is a character that every text
// operation takes, as the hot folders' filter of PDFs.
TEST_F(FileNameBytes, ValidUtf8ReadsAsTextAndOtherBytesAsCharactersOfTheirOwn)
{
    EXPECT_EQ(QFile::decodeName("caf\xc3\xa9.pdf"), QString::fromUtf8("caf\xc3\xa9.pdf"));
    const QString latin = QFile::decodeName("caf\xe9.pdf");
    EXPECT_EQ(latin.size(), 8);
    EXPECT_FALSE(latin.contains(QChar::ReplacementCharacter));
    EXPECT_TRUE(QRegularExpression("\\.pdf$").match(latin).hasMatch());
}

TEST_F(FileNameBytes, ADroppedUrlNamesTheFileByTheBytesOfItsPath)
{
    const QString path = aux::localPathOfUrl(QUrl::fromEncoded("file:///shares/caf%E9%20%FF.pdf"));
    EXPECT_EQ(QFile::encodeName(path), QByteArray("/shares/caf\xe9 \xff.pdf"));
    EXPECT_EQ(aux::localPathOfUrl(QUrl::fromLocalFile(QString::fromUtf8("/shares/caf\xc3\xa9.pdf"))),
              QString::fromUtf8("/shares/caf\xc3\xa9.pdf"));
    EXPECT_EQ(aux::localPathOfUrl(QUrl("https://example.com/a.pdf")), QString());
}

} // namespace
