// A federal state's display format of tax numbers, as the host's tax-number
// definition data describe it: digit counts of the parts and the texts between them.
#pragma once

#include <string>

namespace mirtakrules_51_0 {

class IFormatierung {
public:
    virtual ~IFormatierung() = default;

    virtual int getStellenBezirk() const = 0;
    // How many of the four tax-office digits the screen form shows.
    virtual int getStellenFinanzamt() const = 0;
    virtual int getStellenZusatz() const = 0;
    virtual int getStellenUnterscheidung() const = 0;
    // Prefix and separators are pattern text: they go into the screen-form pattern unescaped.
    virtual const std::string& getPraefix() const = 0;
    virtual const std::string& getTrenner1() const = 0;
    virtual const std::string& getTrenner2() const = 0;
    virtual const std::string& getTrenner3() const = 0;
};

}  // namespace mirtakrules_51_0
