// One part of a date (day, month, year or hour) with the text that stands for it
// when it is unknown ("00", "0000"), as partly known dates write it.
#pragma once

#include <string>

namespace mirtakrules_51_0 {

class DatumPart {
public:
    DatumPart(char letter, std::string unknownText);

    // Day ('d', "00"), month ('M', "00"), year ('y', "0000"), hour ('H', "00");
    // built on first use and shared by the whole process.
    static const DatumPart& tag();
    static const DatumPart& monat();
    static const DatumPart& jahr();
    static const DatumPart& stunde();

    char letter() const { return letter_; }
    std::string unknownText() const { return unknownText_; }
    bool sameAs(const DatumPart& other) const { return letter_ == other.letter_; }
    bool occursIn(const std::string& text) const { return text.find(letter_) != std::string::npos; }

private:
    char letter_;
    std::string unknownText_;
};

}  // namespace mirtakrules_51_0
