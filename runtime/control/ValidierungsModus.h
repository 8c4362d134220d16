// The record through which a caller steers one validation run: stop mode, rule
// kind, display settings, the host's tax-number definition data and the date that
// counts as today. The caller fills it; the run keeps a copy.
#pragma once

#include <cstdint>

#include <boost/date_time/posix_time/ptime.hpp>

#include "runtime/data/DarstellungsInformation.h"

namespace mirtakrules_51_0 {

class IDefdatenSteuernummer;

class ValidierungsModus {
public:
    // Stop modes after the formal check.
    static constexpr std::int32_t AbbruchNachFormalerPruefung = 0;
    static constexpr std::int32_t AbbruchBeiFormalenFehlern = 1;
    static constexpr std::int32_t KeinAbbruch = 2;

    // Rule kinds.
    static constexpr std::int32_t RegelartFehler = 0;
    static constexpr std::int32_t RegelartHinweise = 1;
    static constexpr std::int32_t RegelartKeine = 2;
    static constexpr std::int32_t RegelartAlle = 3;

    // Today's German local time as the validation date.
    ValidierungsModus();
    ValidierungsModus(const ValidierungsModus&) = default;
    ValidierungsModus& operator=(const ValidierungsModus&) = default;
    virtual ~ValidierungsModus() = default;

    // Shared with copies; belongs to the caller and may be null.
    IDefdatenSteuernummer* steuernummerDefinition = nullptr;
    DarstellungsInformation darstellungsInformation;
    // 0 stop after the formal check, 1 stop when it found errors, else go on.
    std::int32_t abbruchModus = KeinAbbruch;
    // 0 mandatory-field and error rules, 1 hint rules, 2 none, 3 all.
    std::int32_t regelart = RegelartAlle;
    // German local time; the rules take today's date from it.
    boost::posix_time::ptime validierungsDatum;
};

}  // namespace mirtakrules_51_0
