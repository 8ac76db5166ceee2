#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dz::playtest {

using Variables = std::map<std::string, std::string>;

/// One command of a play script.
struct Line {
    /// "file:number: text", for error messages.
    std::string origin;
    std::vector<std::string> words;
};

/// Reads a script ("-" is standard input) into a flat list: comments are dropped, and `set`, `$NAME`, `include` and
/// `repeat` ... `end` are worked out. Throws an Error that names the line.
std::vector<Line> readScript(const std::filesystem::path& file, Variables variables);

/// The words of a command, taken from the left. Each getter throws when its word is missing or of the wrong kind.
class Words {
public:
    explicit Words(std::vector<std::string> words) : words_(std::move(words)) {}

    bool isDone() const { return next_ == words_.size(); }
    bool isAtNumber() const;
    /// Takes the next word if it is this one.
    bool accept(std::string_view word);
    std::string text();
    double number();
    double number(double fallback) { return isAtNumber() ? number() : fallback; }
    int integer() { return static_cast<int>(number()); }
    void expectEnd() const;

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

}  // namespace dz::playtest
