#pragma once

#include <functional>
#include <map>
#include <string>

namespace dz {

/// Letters and digits from the app's random generator. For names, not for secrets.
std::string getUID(int length);
/// Such letters and digits, drawn again for as long as `isTaken` says that a name has them already.
std::string freeUID(int length, const std::function<bool(const std::string& name)>& isTaken);

/// 32 lower-case hexadecimal digits, from the same generator.
std::string uuid();

/// Turns a table of tag names to numbers into one of numbers to lower-case names. When the table has the entry
/// "NUMBER_OF_TAGS", the tag numbered 0 takes that number.
std::map<int, std::string> getTagArray(const std::map<std::string, int>& tags);

}  // namespace dz
