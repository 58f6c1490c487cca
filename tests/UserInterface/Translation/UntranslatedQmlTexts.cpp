/*
 * Finds literals in QML and its JavaScript that would be shown untranslated, either as the value
 * of a property that holds text or as an argument of a call that shows it. The tokenizer keeps
 * line ends, because a binding can end there without a semicolon. The scan walks the tokens once
 * with two stacks: the open brackets, and the bindings still in force, each with the bracket depth
 * where it began. Comparing the two tells whether a call or a binding is nearer to a literal.
 */
#include "tests/UserInterface/Translation/UntranslatedQmlTexts.h"

#include "tests/UserInterface/Translation/ShownLiterals.h"

#include <QVector>

namespace translation_test {

namespace {

struct Token
{
    enum Kind { Name, Literal, Punctuation, LineEnd };
    Kind kind;
    QString text;
    int line;
};

bool startsName(QChar c)
{
    return c.isLetterOrNumber() || c == '_' || c == '$';
}

// Names keep their dots ("Ui.errorMessage", "ToolTip.text"); comments go.
QVector<Token> tokenize(const QString& code)
{
    QVector<Token> tokens;
    int line = 1;
    for (int at = 0; at < code.size();) {
        const QChar c = code[at];
        const QChar next = at + 1 < code.size() ? code[at + 1] : QChar();
        if (c == '\n') {
            // The token carries the number of the line it ends; the count rises afterwards.
            tokens.append({Token::LineEnd, {}, line++});
            ++at;
        } else if (c.isSpace()) {
            ++at;
        } else if (c == '/' && next == '/') {
            // The line end is left for the next round, so a trailing comment does not hide the end
            // of a binding.
            while (at < code.size() && code[at] != '\n')
                ++at;
        } else if (c == '/' && next == '*') {
            const int end = code.indexOf(QLatin1String("*/"), at + 2);
            const int stop = end < 0 ? code.size() : end + 2;
            line += code.midRef(at, stop - at).count('\n');
            at = stop;
        } else if (c == '"' || c == '\'' || c == '`') {
            // A literal may span lines, so its token keeps the first one while the count goes on.
            const int startLine = line;
            int end = at + 1;
            while (end < code.size() && code[end] != c) {
                if (code[end] == '\\')
                    ++end;
                else if (code[end] == '\n')
                    ++line;
                ++end;
            }
            tokens.append({Token::Literal, code.mid(at + 1, end - at - 1), startLine});
            at = end + 1;
        } else if (startsName(c)) {
            int end = at;
            while (end < code.size() &&
                   (startsName(code[end]) || (code[end] == '.' && end + 1 < code.size() && startsName(code[end + 1]))))
                ++end;
            tokens.append({Token::Name, code.mid(at, end - at), line});
            at = end;
        } else {
            tokens.append({Token::Punctuation, QString(c), line});
            ++at;
        }
    }
    return tokens;
}

QString lastPart(const QString& name)
{
    // Without a dot lastIndexOf gives -1, and mid(0) is the whole name.
    return name.mid(name.lastIndexOf('.') + 1);
}

bool isTranslation(const QString& callee)
{
    static const QStringList functions{"qsTr",       "qsTranslate",       "qsTrId",
                                       "QT_TR_NOOP", "QT_TRANSLATE_NOOP", "QT_TRID_NOOP"};
    return functions.contains(callee);
}

bool showsText(const QString& callee)
{
    return callee.endsWith(QLatin1String("Message")) || callee.endsWith(QLatin1String("Dialog")) ||
           callee == QLatin1String("chooseFolder") || callee == QLatin1String("showError");
}

bool holdsText(const QString& key)
{
    // Keys arrive without their qualifier: "ToolTip.text" is looked up as "text".
    static const QStringList keys{"text",  "title",   "caption",     "units", "tooltip",
                                  "model", "options", "explanation", "button"};
    return keys.contains(key) || key.endsWith(QLatin1String("Text")) || key.endsWith(QLatin1String("Title")) ||
           key.endsWith(QLatin1String("Filters"));
}

// Opening brackets belong here because a line ending in one goes on; continues() excludes them at
// the start of the next line.
bool isOperator(const Token& token)
{
    return token.kind == Token::Punctuation && QStringLiteral("?:+-*/|&=<>!,.([{").contains(token.text);
}

class Scan
{
public:
    explicit Scan(const QString& code)
        : m_tokens(tokenize(code))
    {
    }

    QStringList run()
    {
        for (m_at = 0; m_at < m_tokens.size(); ++m_at) {
            const Token& token = m_tokens[m_at];
            // Asked before the literal check, so that a quoted object key is not judged as a text.
            if (startsBinding())
                m_bindings.append({token.kind == Token::Name ? lastPart(token.text) : token.text, m_frames.size()});
            else if (token.kind == Token::Literal)
                judge(token);
            else if (token.kind == Token::Punctuation)
                punctuation(token.text[0]);
            else if (token.kind == Token::LineEnd && !continues())
                endBindingsFrom(m_frames.size());
        }
        return m_found;
    }

private:
    struct Frame
    {
        QChar opener;
        QString callee;
    };
    // The depth counts the brackets open where the binding began: with depth 1 it lies inside
    // m_frames[0].
    struct Binding
    {
        QString key;
        int depth;
    };

    const Token* at(int index) const { return index >= 0 && index < m_tokens.size() ? &m_tokens[index] : nullptr; }

    bool is(int index, const char* punctuation) const
    {
        const Token* token = at(index);
        return token && token->kind == Token::Punctuation && token->text == QLatin1String(punctuation);
    }

    // A name (or quoted name) followed by a colon where a property or an
    // object key starts, not the middle of a conditional.
    bool startsBinding() const
    {
        const Token& token = m_tokens[m_at];
        if ((token.kind != Token::Name && token.kind != Token::Literal) || !is(m_at + 1, ":"))
            return false;
        const Token* before = at(m_at - 1);
        // After a question mark, a literal before a colon is a branch of a conditional, not a key.
        if (token.kind == Token::Literal)
            return is(m_at - 1, "{") || is(m_at - 1, ",");
        if (!before || before->kind == Token::LineEnd || is(m_at - 1, "{") || is(m_at - 1, ",") || is(m_at - 1, ";"))
            return true;
        // In a declaration such as property string title: the type stands between the keyword and
        // the key.
        const Token* property = at(m_at - 2);
        return before->kind == Token::Name && property && property->text == QLatin1String("property");
    }

    // The statement goes on over the line end.
    bool continues() const
    {
        // Blank lines leave LineEnd tokens of their own, so both searches pass over them.
        int before = m_at - 1;
        while (at(before) && at(before)->kind == Token::LineEnd)
            --before;
        int after = m_at + 1;
        while (at(after) && at(after)->kind == Token::LineEnd)
            ++after;
        // An operator on either side of the break joins the lines, such as a + at the end or a ?
        // at the start of the next. A bracket starting the next line does not.
        return (at(before) && isOperator(*at(before))) ||
               (at(after) && isOperator(*at(after)) && !is(after, "(") && !is(after, "[") && !is(after, "{"));
    }

    void punctuation(QChar c)
    {
        if (c == '(' || c == '[' || c == '{') {
            const Token* before = at(m_at - 1);
            m_frames.append({c, before && before->kind == Token::Name ? lastPart(before->text) : QString()});
        } else if ((c == ')' || c == ']' || c == '}') && !m_frames.isEmpty()) {
            m_frames.removeLast();
            // The stack has already shrunk, so size + 1 is the depth inside the closed bracket.
            // Bindings begun there end, while one whose value is the bracket itself stays.
            endBindingsFrom(m_frames.size() + 1);
        } else if (c == ',' || c == ';') {
            // Ends only bindings at the current depth. In model: ["Left side", "Right side"] at
            // the top level, model has depth 0 and the comma ends those from depth 1, so the
            // second text still belongs to model.
            endBindingsFrom(m_frames.size());
        }
    }

    void endBindingsFrom(int depth)
    {
        while (!m_bindings.isEmpty() && m_bindings.last().depth >= depth)
            m_bindings.removeLast();
    }

    // The nearer of the innermost call and the last binding decides, with call as the index of
    // that parenthesis or -1. In showError({title: "No file"}) call is 0 and title has depth 2, so
    // the key decides. In text: format("Two words") call is 0 and text has depth 0, so format
    // decides and the literal is not reported.
    void judge(const Token& literal)
    {
        int call = -1;
        for (int i = 0; i < m_frames.size(); ++i) {
            if (m_frames[i].opener != '(')
                continue;
            // One enclosing translation call is enough, however many brackets lie between it and
            // the literal.
            if (isTranslation(m_frames[i].callee))
                return;
            call = i;
        }
        if (!readsAsWords(literal.text))
            return;
        const bool inBinding = !m_bindings.isEmpty() && m_bindings.last().depth > call;
        const bool shown = inBinding ? holdsText(m_bindings.last().key) : call >= 0 && showsText(m_frames[call].callee);
        if (shown)
            m_found.append(QStringLiteral("%1: \"%2\"").arg(literal.line).arg(literal.text));
    }

    const QVector<Token> m_tokens;
    int m_at = 0;
    QVector<Frame> m_frames;
    QVector<Binding> m_bindings;
    QStringList m_found;
};

} // namespace

QStringList untranslatedTexts(const QString& code)
{
    return Scan(code).run();
}

} // namespace translation_test
