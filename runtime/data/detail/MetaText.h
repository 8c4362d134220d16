// Small text helpers of the metadata build: path pieces, splitting and UTF-8
// lengths as the metadata keys need them.
#pragma once

#include <string>
#include <vector>

namespace mirtakrules_51_0::detail {

// The text after the last "/", the whole text when it has none.
std::string letztesElement(const std::string& pfad);
// The text before the last "/", the whole text when it has none.
std::string elternPfad(const std::string& pfad);
// The first path element: the text after the leading "/" up to the next "/".
std::string erstesElement(const std::string& pfad);
// The pieces between the separators, unchanged; "" gives one empty piece.
std::vector<std::string> split(const std::string& text, char trenner);
// Number of code points; the byte length when the text is not valid UTF-8.
int utf8Length(const std::string& text);
// Number of "/" minus one.
int pathDepth(const std::string& pfad);

}  // namespace mirtakrules_51_0::detail
