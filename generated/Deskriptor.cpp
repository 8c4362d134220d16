// The data type's descriptor, its format list and its permitted characters.
#include "generated/Namespaces.h"
#include "generated/Tabellen.h"
#include "generated/detail/Formate.h"

namespace tarq_pemo_2023 {

using namespace detail;

constexpr mirtakrules_51_0::DatenartDeskriptor DESKRIPTOR = {
    "51.0.0",             // version of the rules run time
    '.',                  // decimal separator
    "Pemo",               // data type
    2023,                 // assessment period
    2023,                 // year whose 1 January starts the period
    "2023",               // application version
    "tarq",               // application
    "4.0",                // data type version
    "",                   // branch of origin
    true,                 // period-based
    true,                 // root group level as root
    "Anmeldungssteuern",  // root element name
    "2.0",                // version of the qXML schema the payload follows
    PEMO_NAMESPACE,       // namespace of the payload
    "1",                  // version of the attachments
    ANHAENGE_NAMESPACE,   // namespace of the attachments
    true,                 // A12DV
    nullptr,              // no annotations
};

constexpr FormatVerweis FORMATE[ANZAHL_FORMATE] = {
    F01, F02, F03, F04, F05, F06, F07, F08, F09, F10, F11, F12, F13,
    F14, F15, F16, F17, F18, F19, F20, F21, F22, F23, F24, F25, F26,
};

// Line feed, carriage return, printable ASCII, a selection of Latin-1 signs and
// letters, Œ œ Š š Ÿ Ž ž and the euro sign.
constexpr std::int32_t ERLAUBTE_ZEICHEN[ANZAHL_ERLAUBTE_ZEICHEN] = {
    10, 13, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45,
    46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61,
    62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77,
    78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93,
    94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109,
    110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125,
    126, 161, 162, 163, 165, 167, 170, 171, 172, 174, 175, 176, 177, 178, 179, 181,
    185, 186, 187, 191, 192, 193, 194, 195, 196, 197, 198, 199, 200, 201, 202, 203,
    204, 205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219,
    220, 221, 222, 223, 224, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 235,
    236, 237, 238, 239, 240, 241, 242, 243, 244, 245, 246, 247, 248, 249, 250, 251,
    252, 253, 254, 255, 338, 339, 352, 353, 376, 381, 382, 8364,
};

}  // namespace tarq_pemo_2023
