#include "runtime/data/detail/MetaText.h"

#include <algorithm>

namespace mirtakrules_51_0::detail {

std::string letztesElement(const std::string& pfad) {
    auto pos = pfad.rfind('/');
    return pos == std::string::npos ? pfad : pfad.substr(pos + 1);
}

std::string elternPfad(const std::string& pfad) {
    auto pos = pfad.rfind('/');
    return pos == std::string::npos ? pfad : pfad.substr(0, pos);
}

std::string erstesElement(const std::string& pfad) {
    std::size_t anfang = (!pfad.empty() && pfad.front() == '/') ? 1 : 0;
    auto ende = pfad.find('/', anfang);
    return pfad.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
}

std::vector<std::string> split(const std::string& text, char trenner) {
    std::vector<std::string> teile;
    std::size_t anfang = 0;
    for (;;) {
        auto pos = text.find(trenner, anfang);
        if (pos == std::string::npos) {
            teile.push_back(text.substr(anfang));
            return teile;
        }
        teile.push_back(text.substr(anfang, pos - anfang));
        anfang = pos + 1;
    }
}

int utf8Length(const std::string& text) {
    int anzahl = 0;
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        std::size_t laenge = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (laenge == 0 || i + laenge > text.size()) {
            return static_cast<int>(text.size());
        }
        for (std::size_t k = 1; k < laenge; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                return static_cast<int>(text.size());
            }
        }
        i += laenge;
        ++anzahl;
    }
    return anzahl;
}

int pathDepth(const std::string& pfad) {
    return static_cast<int>(std::count(pfad.begin(), pfad.end(), '/')) - 1;
}

}  // namespace mirtakrules_51_0::detail
