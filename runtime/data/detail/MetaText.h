// Path pieces as the metadata build needs them: the last element, the parent path
// and the first element of a "/"-path.
#pragma once

#include <string>

namespace mirtakrules_51_0::detail {

// The text after the last "/", the whole text when it has none.
std::string letztesElement(const std::string& pfad);
// The text before the last "/", the whole text when it has none.
std::string elternPfad(const std::string& pfad);
// The first path element: the text after the leading "/" up to the next "/".
std::string erstesElement(const std::string& pfad);

}  // namespace mirtakrules_51_0::detail
