#include "basics/FileNameBytes.h"

#include <QByteArray>
#include <QFile>
#include <QTextCodec>

#include <algorithm>

namespace aux {

namespace {

// A byte b of no valid UTF-8 stands in the text as U+EF00 + b: characters
// of the private use area, which every text operation (a regular expression
// among them) takes as they are, unlike lone surrogates. A name that holds
// one of them in UTF-8 has its bytes stand so too, so that every name comes
// back as it was.
constexpr char16_t escapedBytes = 0xEF00;

bool isEscape(char32_t codePoint)
{
    return codePoint >= escapedBytes + 0x80u && codePoint <= escapedBytes + 0xFFu;
}

// The length of the valid UTF-8 sequence at `bytes` and its code point; 0
// when it is none, -1 when the `length` bytes left are the start of one.
int sequenceAt(const unsigned char* bytes, int length, char32_t& codePoint)
{
    const unsigned char lead = bytes[0];
    int size = 0;
    // The second byte's range rules out overlong forms, surrogates and code
    // points past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    codePoint = lead & (0x7F >> size);
    for (int i = 1; i < size; ++i) {
        if (i == length)
            return -1;
        if (bytes[i] < low || bytes[i] > high)
            return 0;
        codePoint = (codePoint << 6) | (bytes[i] & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    return size;
}

void appendUtf8(QByteArray& bytes, char32_t codePoint)
{
    if (codePoint < 0x80) {
        bytes.append(char(codePoint));
    } else if (codePoint < 0x800) {
        bytes.append(char(0xC0 | (codePoint >> 6)));
        bytes.append(char(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        bytes.append(char(0xE0 | (codePoint >> 12)));
        bytes.append(char(0x80 | ((codePoint >> 6) & 0x3F)));
        bytes.append(char(0x80 | (codePoint & 0x3F)));
    } else {
        bytes.append(char(0xF0 | (codePoint >> 18)));
        bytes.append(char(0x80 | ((codePoint >> 12) & 0x3F)));
        bytes.append(char(0x80 | ((codePoint >> 6) & 0x3F)));
        bytes.append(char(0x80 | (codePoint & 0x3F)));
    }
}

class ByteKeepingUtf8 : public QTextCodec
{
public:
    QByteArray name() const override { return QByteArrayLiteral("UTF-8 keeping every byte"); }
    // Past the numbers assigned to encodings.
    int mibEnum() const override { return 0x7F00; }

protected:
    // A sequence cut at the end of a block waits in the state for the rest.
    QString convertToUnicode(const char* in, int length, ConverterState* state) const override
    {
        QByteArray bytes;
        if (state && state->remainingChars > 0) {
            for (int i = 0; i < state->remainingChars; ++i)
                bytes.append(char(state->state_data[i]));
            state->remainingChars = 0;
        }
        bytes.append(in, length);
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
        QString text;
        text.reserve(bytes.size());
        for (int at = 0; at < bytes.size();) {
            if (data[at] < 0x80) {
                text.append(QChar(data[at++]));
                continue;
            }
            char32_t codePoint = 0;
            const int size = sequenceAt(data + at, bytes.size() - at, codePoint);
            if (size < 0 && state) {
                state->remainingChars = bytes.size() - at;
                for (int i = 0; i < state->remainingChars; ++i)
                    state->state_data[i] = data[at + i];
                break;
            }
            if (size <= 0 || isEscape(codePoint)) {
                for (const int end = at + std::max(size, 1); at < end; ++at)
                    text.append(QChar(char16_t(escapedBytes + data[at])));
                continue;
            }
            if (codePoint >= 0x10000) {
                text.append(QChar(QChar::highSurrogate(codePoint)));
                text.append(QChar(QChar::lowSurrogate(codePoint)));
            } else {
                text.append(QChar(char16_t(codePoint)));
            }
            at += size;
        }
        return text;
    }

    // A high surrogate at the end of a block waits in the state for its pair.
    QByteArray convertFromUnicode(const QChar* in, int length, ConverterState* state) const override
    {
        QString text;
        if (state && state->remainingChars > 0) {
            text.append(QChar(char16_t(state->state_data[0])));
            state->remainingChars = 0;
        }
        text.append(in, length);
        QByteArray bytes;
        bytes.reserve(text.size());
        for (int at = 0; at < text.size(); ++at) {
            const char16_t unit = text.at(at).unicode();
            if (isEscape(unit)) {
                bytes.append(char(unit - escapedBytes));
            } else if (QChar::isHighSurrogate(unit) && at + 1 == text.size() && state) {
                state->remainingChars = 1;
                state->state_data[0] = unit;
            } else if (QChar::isHighSurrogate(unit) && at + 1 < text.size() &&
                       QChar::isLowSurrogate(text.at(at + 1).unicode())) {
                appendUtf8(bytes, QChar::surrogateToUcs4(unit, text.at(++at).unicode()));
            } else if (QChar::isSurrogate(unit)) {
                // Stands for no character and for no byte.
                bytes.append('?');
            } else {
                appendUtf8(bytes, unit);
            }
        }
        return bytes;
    }
};

} // namespace

void keepFileNameBytes()
{
    if (QTextCodec::codecForLocale()->mibEnum() != QTextCodec::codecForName("UTF-8")->mibEnum())
        return;
    // Qt keeps the codecs it is given until it ends.
    QTextCodec::setCodecForLocale(new ByteKeepingUtf8);
}

QString localPathOfUrl(const QUrl& url)
{
    if (!url.isLocalFile())
        return QString();
    // Decoded as text, a byte of no valid UTF-8 would become U+FFFD.
    return QFile::decodeName(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

} // namespace aux
