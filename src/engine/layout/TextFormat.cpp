// Splitting a text into lines and words.
#include "engine/layout/TextFormat.h"

#include "engine/core/Log.h"
#include "engine/file/Files.h"

#include <algorithm>

namespace engine::format {
namespace {

constexpr std::size_t kLongestWord = 4096;
// Counts the unindented lines as the first level.
constexpr std::size_t kMostLevels = 32;
constexpr std::size_t kMostProperties = 64;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Hands out one line at a time; `readIndent` and `readLine` have to be called in turn. `_rest`
// only views the caller's text, which must outlive the scanner.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool atEnd() const { return _rest.empty(); }

    std::size_t readIndent() {
        // When nothing but spaces is left, the search finds no position and the minimum turns that
        // into the rest of the text.
        const std::size_t indent = std::min(_rest.find_first_not_of(' '), _rest.size());
        _rest.remove_prefix(indent);
        // This comes before the line is known to be blank or a comment, so a tab at its start is
        // refused there too.
        if (_rest.starts_with('\t'))
            fail("indent with spaces, not tabs");
        return indent;
    }

    /// Has no words when it is blank or a comment.
    Line readLine() {
        // The number is fixed before the words are read. A line continued over several rows keeps
        // the number of its first row, while each word records its own.
        Line line{_line, {}, {}};
        while (skipBlanks())
            line.words.push_back(readWord());
        skipLine();
        return line;
    }

private:
    [[noreturn]] void fail(std::string problem) const { throw FormatError{_line, std::move(problem)}; }

    static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

    char take() {
        // There must be a character left. `readWord` stops in front of a line end, so one can turn
        // up here only inside quotes.
        const char c = _rest.front();
        if (c == '\n')
            fail("a quote is not closed");
        // The cast keeps bytes above 127 from counting as negative, which would refuse all text
        // beyond ASCII.
        if (static_cast<unsigned char>(c) < ' ' && !isBlank(c))
            fail("this is not a text file");
        _rest.remove_prefix(1);
        return c;
    }

    void skipLine() {
        const std::size_t end = _rest.find('\n');
        _rest.remove_prefix(end == std::string_view::npos ? _rest.size() : end + 1);
        ++_line;
    }

    /// False at the end of the line.
    bool skipBlanks() {
        // Looks only at the start of a word. A backslash continues the line when a blank precedes
        // it, otherwise it belongs to the word, and `a//b` is one word without a comment.
        while (!atEnd()) {
            if (isBlank(_rest.front()))
                _rest.remove_prefix(1);
            else if (_rest.starts_with("\\\n") || _rest.starts_with("\\\r\n"))
                skipLine();
            else
                return _rest.front() != '\n' && !_rest.starts_with("//");
        }
        return false;
    }

    Word readWord() {
        Word word{{}, {{}, _line}, false};
        std::string& text = word.value.text;
        while (!atEnd() && !isBlank(_rest.front()) && _rest.front() != '\n') {
            const char c = take();
            if (c == '"') {
                word.quoted = true;
                readQuoted(text);
            } else if (c == '=' && word.isBare() && !text.empty()) {
                // Only the first '=' outside quotes with text before it ends the key: `a=b=c` has
                // the key "a" and the value "b=c", while `=b` stays a bare word. The swap also
                // empties `text` for the value.
                word.key.swap(text);
            } else {
                text += c;
            }
        }
        if (word.key.size() + text.size() > kLongestWord)
            fail("a word is too long");
        return word;
    }

    void readQuoted(std::string& text) {
        while (!atEnd()) {
            const char c = take();
            if (c == '"')
                return;
            // A backslash that ends the whole text is kept as a character, and the loop then ends
            // in the error about the open quote.
            if (c != '\\' || atEnd()) {
                text += c;
                continue;
            }
            const char escaped = take();
            if (escaped != 'n' && escaped != '"' && escaped != '\\')
                fail("unknown escape in a quoted text");
            text += escaped == 'n' ? '\n' : escaped;
        }
        fail("a quote is not closed");
    }

    std::string_view _rest;
    int _line = 1;
};

} // namespace

void report(const std::string& file, const FormatError& error) {
    if (error.line > 0)
        logError("%s:%d: %s", file.c_str(), error.line, error.message.c_str());
    else if (files().exists(file))
        logError("%s: %s", file.c_str(), error.message.c_str());
    else
        reportMissingAsset(file);
}

std::vector<Line> parseOutline(std::string_view text) {
    // Left in place, the mark would become part of the first word.
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());

    // An open list of lines and the indentation that its members share.
    struct Level {
        std::size_t indent;
        std::vector<Line>* lines;
    };
    std::vector<Line> top;
    // The lists that can still grow, outermost first. Growing a list may move its lines, but
    // pointers to their children belong to deeper levels, which have been popped by then.
    std::vector<Level> levels{{0, &top}};
    for (Scanner scanner(text); !scanner.atEnd();) {
        const std::size_t indent = scanner.readIndent();
        Line line = scanner.readLine();
        if (line.words.empty())
            continue;
        if (!line.words.front().isBare())
            line.fail("a line starts with a plain word");

        // A deeper line opens the children of the line before it. An indented first line has no
        // such line, so it opens nothing and fails the comparison below.
        if (indent > levels.back().indent && !top.empty())
            levels.push_back({indent, &levels.back().lines->back().children});
        // Ends at the bottom level at the latest, whose indentation is 0. After indents of 0 and
        // 4, a line at 2 pops back to 0 and is refused because it matches neither.
        while (indent < levels.back().indent)
            levels.pop_back();
        if (indent != levels.back().indent)
            line.fail("the indentation matches no line above");
        if (levels.size() > kMostLevels)
            line.fail("nested too deeply");
        levels.back().lines->push_back(std::move(line));
    }
    return top;
}

std::vector<Line> readOutline(const std::string& file) {
    std::size_t bytesLeft = kMostBytesPerLoad;
    return readOutline(file, bytesLeft);
}

std::vector<Line> readOutline(const std::string& file, std::size_t& bytesLeft) {
    const auto text = files().read(file);
    if (!text)
        throw FormatError{0, "the file cannot be read"};
    // Compared before the subtraction, since an unsigned count would wrap around instead of going
    // below zero.
    if (text->size() > bytesLeft)
        throw FormatError{0, "too much text"};
    bytesLeft -= text->size();
    return parseOutline(*text);
}

std::string findBeside(const std::string& folder, const std::string& name) {
    // No separator is inserted, so a folder that is not empty has to end in its own slash.
    return !folder.empty() && files().exists(folder + name) ? folder + name : name;
}

const Value& Line::argument(std::size_t index, const std::string& what) const {
    if (index >= words.size() || !words[index].key.empty())
        fail("expected " + what);
    return words[index].value;
}

std::span<const Word> Line::wordsFrom(std::size_t index) const {
    // Clamped because a start beyond the end is not allowed for `subspan`; the result is then
    // empty.
    return std::span(words).subspan(std::min(index, words.size()));
}

void Line::expectNoChildren() const {
    // The error carries the line of the first child, where the surplus text stands.
    if (!children.empty())
        children.front().fail("nothing may be indented here");
}

void Line::fail(std::string problem) const {
    throw FormatError{number, std::move(problem)};
}

void Properties::add(std::span<const Word> words) {
    for (const Word& word : words) {
        if (word.key.empty() && word.quoted)
            word.value.reject("a property");
        // `hidden` is stored as `hidden=yes`, so flags and pairs are read alike.
        Word property = word.isBare() ? Word{word.value.text, {"yes", word.value.line}, false} : word;
        // Drops an earlier word with this key, which keeps keys unique and lets `take` stop at the
        // first match. Done before the count, so that replacing a word is still possible when the
        // list is full.
        take(property.key);
        if (_words.size() == kMostProperties)
            word.value.fail("too many properties");
        _words.push_back(std::move(property));
    }
}

std::optional<Value> Properties::take(std::string_view key) {
    const auto word = std::ranges::find(_words, key, &Word::key);
    if (word == _words.end())
        return std::nullopt;
    Value value = std::move(word->value);
    _words.erase(word);
    return value;
}

bool Properties::takeFlag(std::string_view key, bool fallback) {
    const auto value = take(key);
    return value ? value->flag() : fallback;
}

float Properties::takeNumber(std::string_view key, float fallback) {
    const auto value = take(key);
    return value ? value->number() : fallback;
}

// With the prefix '$', `$speed=3` is returned as "speed" with the value "3". The words keep their
// order, and all of them leave the list.
std::vector<Word> Properties::takePrefixed(char prefix) {
    std::vector<Word> taken;
    for (const Word& word : _words)
        if (word.key.starts_with(prefix))
            taken.push_back({word.key.substr(1), word.value, word.quoted});
    std::erase_if(_words, [prefix](const Word& word) { return word.key.starts_with(prefix); });
    return taken;
}

void Properties::expectAllTaken() const {
    // The key is wrapped as a value so that the message quotes the key, not what was assigned to
    // it.
    if (!_words.empty())
        Value{_words.front().key, _words.front().value.line}.fail("unknown property");
}

} // namespace engine::format
