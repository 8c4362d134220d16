/*
 * Keeps each date part in a function-local static, which C++ initialises exactly once even with
 * concurrent first calls, so the returned references stay valid until the process shuts down.
 */
#include "runtime/core/DatumPart.h"

#include <utility>

namespace mirtakrules_51_0 {

DatumPart::DatumPart(char letter, std::string unknownText)
    : letter_(letter), unknownText_(std::move(unknownText)) {}

const DatumPart& DatumPart::tag() {
    static const DatumPart part('d', "00");
    return part;
}

const DatumPart& DatumPart::monat() {
    static const DatumPart part('M', "00");
    return part;
}

const DatumPart& DatumPart::jahr() {
    static const DatumPart part('y', "0000");
    return part;
}

const DatumPart& DatumPart::stunde() {
    static const DatumPart part('H', "00");
    return part;
}

}  // namespace mirtakrules_51_0
