/*
 * Scans C++ source as plain text for literals that would be shown untranslated. The tokenizer
 * first reduces the code to names, literals and one-character punctuation. The scanner then walks
 * the tokens once, pushing a frame at an opening bracket and popping it at the closing one. When
 * it meets a literal, the frames tell which calls surround it, and the start of the current
 * statement tells whether it follows a return or belongs to a log call or an exception. The tokens
 * must be complete before the scan, which looks back at earlier ones.
 */
#include "tests/UserInterface/Translation/UntranslatedCppTexts.h"

#include "tests/UserInterface/Translation/ShownLiterals.h"

#include <QVector>

#include <algorithm>

namespace translation_test {

namespace {

struct Token
{
    enum Kind { Name, Literal, Punctuation };
    Kind kind;
    QString text;
    int line;
};

bool startsName(QChar c)
{
    return c.isLetterOrNumber() || c == '_';
}

class Tokenizer
{
public:
    explicit Tokenizer(const QString& code)
        : m_code(code)
    {
    }

    // Names keep their qualifiers ("toolbox::logger::warn", "m_job.appendLog");
    // comments and preprocessor lines go; adjacent literals are one.
    QVector<Token> run()
    {
        // Stays true over leading blanks, so an indented # still starts a directive.
        bool lineStart = true;
        while (m_at < m_code.size()) {
            const QChar c = m_code[m_at];
            if (c == '\n') {
                ++m_line;
                ++m_at;
                lineStart = true;
                continue;
            }
            if (c.isSpace()) {
                ++m_at;
                continue;
            }
            if (lineStart && c == '#') {
                skipDirective();
                continue;
            }
            lineStart = false;
            if (startsWith("//")) {
                // Stops before the line end, which the next round counts and which makes a
                // directive possible again.
                while (m_at < m_code.size() && m_code[m_at] != '\n')
                    ++m_at;
            } else if (startsWith("/*")) {
                // The search starts after the opening pair, so its asterisk cannot serve as the
                // closing one; a comment left open runs to the end of the code.
                const int end = m_code.indexOf(QLatin1String("*/"), m_at + 2);
                const int stop = end < 0 ? m_code.size() : end + 2;
                m_line += m_code.midRef(m_at, stop - m_at).count('\n');
                m_at = stop;
            } else if (c == '"') {
                literal(quoted());
            } else if (c == '\'') {
                // Passed over without a token, since a double quote held in a character constant
                // would otherwise open a string.
                quoted();
            } else if (startsName(c)) {
                name();
            } else {
                m_tokens.append({Token::Punctuation, QString(c), m_line});
                ++m_at;
            }
        }
        return m_tokens;
    }

private:
    bool startsWith(const char* text) const { return m_code.midRef(m_at).startsWith(QLatin1String(text)); }

    // A backslash at the line end carries the directive on, so both characters are passed and the
    // line is counted. The final line end is left for run().
    void skipDirective()
    {
        while (m_at < m_code.size() && m_code[m_at] != '\n') {
            if (m_code[m_at] == '\\' && m_at + 1 < m_code.size() && m_code[m_at + 1] == '\n')
                ++m_line, ++m_at;
            ++m_at;
        }
    }

    // The text between the quotes at m_at, escapes kept as written.
    QString quoted()
    {
        const QChar quote = m_code[m_at];
        int end = m_at + 1;
        while (end < m_code.size() && m_code[end] != quote && m_code[end] != '\n') {
            // The character after a backslash is passed unseen, so an escaped quote does not end
            // the text.
            if (m_code[end] == '\\')
                ++end;
            ++end;
        }
        const QString text = m_code.mid(m_at + 1, end - m_at - 1);
        m_at = end + 1;
        return text;
    }

    // Called with m_at on the quote. The closing sequence repeats the delimiter: for R"x(a)x" the
    // delimiter is x, the search is for )x" and the text is a. Quotes and backslashes inside have
    // no meaning here. Without a closing sequence the text runs to the end.
    QString raw()
    {
        const int open = m_code.indexOf('(', m_at);
        const QString closing = ')' + m_code.mid(m_at + 1, open - m_at - 1) + '"';
        const int end = m_code.indexOf(closing, open);
        const int stop = end < 0 ? m_code.size() : end;
        const QString text = m_code.mid(open + 1, stop - open - 1);
        m_line += text.count('\n');
        m_at = stop + closing.size();
        return text;
    }

    // Joining keeps the line where the first piece began, and lets a sentence split over several
    // literals be judged as a whole.
    void literal(const QString& text)
    {
        if (!m_tokens.isEmpty() && m_tokens.last().kind == Token::Literal)
            m_tokens.last().text += text;
        else
            m_tokens.append({Token::Literal, text, m_line});
    }

    // A prefix such as u8 or R counts as one only if a quote follows at once. It then leaves no
    // token, so prefixed pieces still join their neighbours.
    void name()
    {
        int end = m_at;
        const bool number = m_code[m_at].isDigit();
        while (end < m_code.size()) {
            const QChar c = m_code[end];
            // In a number the digit separator must not open a character constant: 1'000 is one
            // token.
            if (startsName(c) || (number && (c == '\'' || c == '.'))) {
                ++end;
            } else if (m_code.midRef(end).startsWith(QLatin1String("::")) ||
                       m_code.midRef(end).startsWith(QLatin1String("->"))) {
                // The separator joins only if a name follows; in p->*q the name ends at p.
                if (end + 2 >= m_code.size() || !startsName(m_code[end + 2]))
                    break;
                end += 2;
            } else if (c == '.' && end + 1 < m_code.size() && startsName(m_code[end + 1])) {
                ++end;
            } else {
                break;
            }
        }
        const QString text = m_code.mid(m_at, end - m_at);
        m_at = end;
        static const QStringList prefixes{"u8", "u", "U", "L"};
        static const QStringList rawPrefixes{"R", "u8R", "uR", "UR", "LR"};
        if (m_at < m_code.size() && m_code[m_at] == '"' && rawPrefixes.contains(text))
            literal(raw());
        else if (m_at < m_code.size() && m_code[m_at] == '"' && prefixes.contains(text))
            literal(quoted());
        else
            m_tokens.append({Token::Name, text, m_line});
    }

    // Refers to the caller's string, which must outlive the tokenizer.
    const QString& m_code;
    int m_at = 0;
    int m_line = 1;
    QVector<Token> m_tokens;
};

QString lastPart(const QString& name)
{
    // A dot is one character shorter than the other separators, so its index is moved back by one
    // to let mid(at + 2) serve all three. In "m_job.appendLog" the dot is at 5, at becomes 4 and
    // mid(6) gives "appendLog".
    const int at = std::max({name.lastIndexOf(QLatin1String("::")), name.lastIndexOf(QLatin1String("->")),
                             name.lastIndexOf(QLatin1Char('.')) - 1});
    return at < 0 ? name : name.mid(at + 2);
}

bool isTranslation(const QString& callee)
{
    static const QStringList functions{"translate",         "tr",         "trUtf8",       "qtTrId",
                                       "QT_TRANSLATE_NOOP", "QT_TR_NOOP", "QT_TRID_NOOP", "QT_TRANSLATE_NOOP3"};
    return functions.contains(callee);
}

// Make a string of their argument and nothing more.
bool isWrapper(const QString& callee)
{
    // The empty name stands for a bracket with no name recorded, such as a grouping parenthesis or
    // an initialiser list, which is looked through too.
    static const QStringList functions{"",         "QStringLiteral", "QLatin1String", "QString",    "fromLatin1",
                                       "fromUtf8", "fromLocal8Bit",  "QStringView",   "QByteArray", "std::string"};
    return functions.contains(callee);
}

// By the whole name: a job's "fail" writes its log, other objects' throw.
bool showsText(const QString& name)
{
    const QString callee = lastPart(name);
    if (callee == QLatin1String("fail"))
        return name.contains(QLatin1String("job"), Qt::CaseInsensitive);
    static const QStringList functions{
        // A job's log.
        "appendLog", "failWithoutHelper", "appendWarnings",
        // What the views show of an object.
        "setError", "setStatus", "setDetails", "setText", "setTitle", "setWindowTitle", "setToolTip", "setStatusTip",
        "setPlaceholderText", "setLabelText", "setDescription",
        // Menus and the names of undo steps.
        "addMenu", "addItem", "addAction", "QAction", "createUndoAction", "createRedoAction", "beginMacro",
        "beginUndoGrouping", "guardedUndoGrouping", "blobAction", "placeItem",
        // Messages.
        "raiseScriptError", "warnCallingScript", "errorMessage", "alert", "information", "warning", "critical",
        "question", "QMessageBox", "showMessage"};
    return functions.contains(callee);
}

bool makesText(const QString& function)
{
    return function.endsWith(QLatin1String("Text")) || function.endsWith(QLatin1String("Message")) ||
           function.endsWith(QLatin1String("Title")) || function.endsWith(QLatin1String("Reason"));
}

// The program's own log and exceptions, whose texts are English.
bool isDeveloperText(const QString& name)
{
    // The keywords throw and static_assert are name tokens here, so they can be matched like a
    // function.
    static const QStringList names{"throw",  "qDebug", "qInfo",      "qWarning",     "qCritical",
                                   "qFatal", "fatal",  "Q_ASSERT_X", "static_assert"};
    return names.contains(lastPart(name)) || name.contains(QLatin1String("logger::")) ||
           name.contains(QLatin1String("QMessageLogger"));
}

// One object serves one scan, as run() does not clear the frames and findings.
class Scan
{
public:
    explicit Scan(const QString& code)
        : m_tokens(Tokenizer(code).run())
    {
    }

    QStringList run()
    {
        // The file itself acts as the outermost block. It is never removed, so innermostBlock()
        // needs no end check and a stray closing bracket cannot empty the stack.
        m_frames.append({'{', QString(), QString(), true, QString(), 0});
        for (m_at = 0; m_at < m_tokens.size(); ++m_at) {
            const Token& token = m_tokens[m_at];
            if (token.kind == Token::Literal)
                judge(token);
            else if (token.kind == Token::Punctuation)
                punctuation(token.text[0]);
        }
        return m_found;
    }

private:
    // Only the frames of blocks have their function and statement read; those of calls are read
    // for their names.
    struct Frame
    {
        QChar opener;
        // The last part of the name called, and the whole name.
        QString callee;
        QString name;
        // A block of statements, not an initialiser list.
        bool block;
        // The function whose body the block is part of.
        QString function;
        // Where its current statement begins.
        int statement;
    };

    // Null outside the tokens, so callers can look back from the first token without a check of
    // their own.
    const Token* at(int index) const { return index >= 0 && index < m_tokens.size() ? &m_tokens[index] : nullptr; }

    bool isPunctuation(const Token* token, const char* text) const
    {
        return token && token->kind == Token::Punctuation && token->text == QLatin1String(text);
    }

    int innermostBlock() const
    {
        int block = m_frames.size() - 1;
        while (!m_frames[block].block)
            --block;
        return block;
    }

    void punctuation(QChar c)
    {
        if (c == '(' || c == '[') {
            const Token* before = at(m_at - 1);
            // A bracket after punctuation, such as that of a lambda's parameters, gets an empty
            // name.
            const QString name = before && before->kind == Token::Name ? before->text : QString();
            m_frames.append({c, lastPart(name), name, false, QString(), 0});
        } else if (c == '{') {
            openBrace();
        } else if ((c == ')' || c == ']' || c == '}') && m_frames.size() > 1) {
            // Kept for openBrace(), where a brace after a closing parenthesis belongs to the
            // function or statement just named.
            if (c == ')')
                m_lastClosedCallee = m_frames.last().callee;
            m_frames.removeLast();
            // A block needs no semicolon after it, so its end also starts the next statement.
            if (c == '}')
                m_frames[innermostBlock()].statement = m_at + 1;
        } else if (c == ';') {
            m_frames[innermostBlock()].statement = m_at + 1;
        }
    }

    // Decides whether the brace opens statements, and of which function. In errorText(int code) {
    // if (code) { return "No file"; } } the first brace follows the parenthesis of errorText and
    // takes that name. The second follows that of if and inherits errorText, so the literal counts
    // as returned by errorText.
    void openBrace()
    {
        int before = m_at - 1;
        static const QStringList qualifiers{"const", "override", "noexcept", "mutable", "final"};
        // Steps back over what may stand between a parameter list and its body.
        while (at(before) && at(before)->kind == Token::Name && qualifiers.contains(at(before)->text))
            --before;
        // What is needed of it is copied before the append below, which may move the frames and
        // leave this reference dangling.
        const Frame& enclosing = m_frames[innermostBlock()];
        QString function = enclosing.function;
        bool block = false;
        if (isPunctuation(at(before), "]")) {
            // A lambda without parameters.
            block = true;
            // Its returns are not those of the surrounding function.
            function.clear();
        } else if (isPunctuation(at(before), ")")) {
            static const QStringList statements{"if", "for", "while", "switch", "catch"};
            block = true;
            // A lambda's parameter list has an empty callee, so this clears the function for a
            // lambda with parameters as well.
            if (!statements.contains(m_lastClosedCallee))
                function = m_lastClosedCallee;
        } else if (m_frames.last().block) {
            // Asked only directly inside a block, because a brace among a call's arguments is an
            // initialiser. Looking one token further back covers a named class or namespace. An
            // equals sign or a comma is punctuation too, but starts a list.
            static const QStringList keywords{"else", "do", "try", "namespace", "class", "struct", "union"};
            const Token* previous = at(before);
            block = !previous || previous->kind == Token::Punctuation || keywords.contains(previous->text) ||
                    (at(before - 1) && keywords.contains(at(before - 1)->text));
            if (isPunctuation(previous, "=") || isPunctuation(previous, ","))
                block = false;
        }
        m_frames.append({'{', QString(), QString(), block, function, m_at + 1});
    }

    void judge(const Token& literal)
    {
        const int block = innermostBlock();
        for (int i = m_frames[block].statement; i < m_at; ++i) {
            // One such name earlier in the statement is enough, however deep in calls the literal
            // stands.
            if (m_tokens[i].kind == Token::Name && isDeveloperText(m_tokens[i].text))
                return;
        }
        // From the inside out, the first callee that is no wrapper decides. In
        // setError(QStringLiteral("No file")) the wrapper is passed and setError records the
        // literal; in setError(value("Last Folder")) the search ends at value, which takes it as
        // data.
        for (int i = m_frames.size() - 1; i > block; --i) {
            const QString& callee = m_frames[i].callee;
            if (isTranslation(callee))
                return;
            if (isWrapper(callee))
                continue;
            if (showsText(m_frames[i].name))
                record(literal);
            return;
        }
        // After a label too.
        for (int i = m_frames[block].statement; i < m_at; ++i) {
            // Reached only if no bracket but wrappers lies between the literal and its block.
            // Without a return, as in a plain assignment, nothing is recorded.
            if (m_tokens[i].kind == Token::Name && m_tokens[i].text == QLatin1String("return")) {
                if (makesText(m_frames[block].function))
                    record(literal);
                return;
            }
        }
    }

    void record(const Token& literal)
    {
        // The text goes in last, so a placeholder of its own, such as %1, stays as written.
        if (readsAsWords(literal.text))
            m_found.append(QStringLiteral("%1: \"%2\"").arg(literal.line).arg(literal.text));
    }

    // Constant after construction, so the pointers from at() stay valid during the scan.
    const QVector<Token> m_tokens;
    int m_at = 0;
    QVector<Frame> m_frames;
    QString m_lastClosedCallee;
    QStringList m_found;
};

} // namespace

QStringList untranslatedCppTexts(const QString& code)
{
    return Scan(code).run();
}

} // namespace translation_test
