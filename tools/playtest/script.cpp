/*
 * Turns a script into the flat list of commands to run, and hands out the words of one command.
 * Each line is split into words and its variables are filled in; then it is either carried out at
 * once, as `set` and `repeat` are, or added to the list. Included files share the variables, the
 * list and the open repeats with the file that includes them.
 */
#include "playtest/script.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/core/error.h"
#include "foundation/text/number_text.h"

namespace dz::playtest {
namespace {

constexpr int MAX_INCLUDE_DEPTH = 16;

std::string substitute(std::string word, const Variables& variables) {
    for (std::size_t at = 0; (at = word.find('$', at)) != std::string::npos;) {
        // A name is the longest run of capitals and underscores, so "$CAR2" reads CAR and keeps
        // the 2.
        const std::size_t end = std::min(word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ_", at + 1), word.size());
        const auto found = variables.find(word.substr(at + 1, end - at - 1));
        require(found != variables.end(), "{} is not set", word.substr(at, end - at));
        word.replace(at, end - at, found->second);
        // Steps over the value, so a $ inside it is not filled in again.
        at += found->second.size();
    }
    return word;
}

class Reader {
public:
    explicit Reader(Variables variables) : variables_(std::move(variables)) {}

    void read(const std::filesystem::path& file, int depth) {
        require(depth < MAX_INCLUDE_DEPTH, "{} includes itself", file.string());
        std::ifstream opened(file);
        std::istream& input = file == "-" ? std::cin : opened;
        require(input, "cannot read {}", file.string());

        int number = 0;
        for (std::string text; std::getline(input, text);) {
            Line line{.origin = fmt::format("{}:{}: {}", file.string(), ++number, text)};
            try {
                std::istringstream stream(text);
                // Splitting comes before filling in, so a value with spaces stays one word. A #
                // inside a word starts no comment.
                for (std::string word; stream >> word && word[0] != '#';)
                    line.words.push_back(substitute(word, variables_));
                if (!line.words.empty()) take(line, file.parent_path(), depth);
            } catch (const Error& error) {
                fail("{}\n{}", line.origin, error.what());
            }
        }
        // An included file may leave a repeat open for its includer to end.
        require(depth > 0 || repeats_.empty(), "{}: a repeat has no end", file.string());
    }

    std::vector<Line> lines;

private:
    struct Repeat {
        std::size_t firstLine;
        int times;
    };

    void take(const Line& line, const std::filesystem::path& folder, int depth) {
        Words words(line.words);
        if (words.accept("include")) {
            read(folder / words.text(), depth + 1);
        } else if (words.accept("set")) {
            const std::string name = words.text();
            variables_[name] = words.text();
        } else if (words.accept("repeat")) {
            repeats_.push_back({lines.size(), words.integer()});
        } else if (words.accept("end")) {
            endRepeat();
        } else {
            // Returns past `expectEnd`, since a command's further words are read when it runs.
            return lines.push_back(line);
        }
        words.expectEnd();
    }

    void endRepeat() {
        require(!repeats_.empty(), "no repeat to end");
        const Repeat repeat = repeats_.back();
        repeats_.pop_back();
        // The body was filled in as it was read, so a `set` inside it does not run again each
        // round. Zero times drops the body. With `repeat 2`, a, `repeat 3`, b, the inner end
        // leaves a b b b, and the outer one makes it eight lines.
        const std::vector body(lines.begin() + repeat.firstLine, lines.end());
        lines.resize(repeat.firstLine);
        for (int i = 0; i < repeat.times; ++i) lines.insert(lines.end(), body.begin(), body.end());
    }

    Variables variables_;
    std::vector<Repeat> repeats_;
};

}  // namespace

std::vector<Line> readScript(const std::filesystem::path& file, Variables variables) {
    Reader reader(std::move(variables));
    reader.read(file, 0);
    return std::move(reader.lines);
}

bool Words::isAtNumber() const {
    return !isDone() && toNumber(words_[next_]);
}

bool Words::accept(std::string_view word) {
    const bool isThere = !isDone() && words_[next_] == word;
    next_ += isThere;
    return isThere;
}

std::string Words::text() {
    require(!isDone(), "a word is missing");
    return words_[next_++];
}

double Words::number() {
    require(isAtNumber(), "word {} should be a number", next_ + 1);
    return *toNumber(text());
}

void Words::expectEnd() const {
    if (!isDone()) fail("\"{}\" is one word too many", words_[next_]);
}

}  // namespace dz::playtest
