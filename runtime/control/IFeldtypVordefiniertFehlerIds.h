// The error ids that the verifiers of the predefined field types return. The
// hundreds group them by verifier (601-604 IBAN, 901-905 VAT id, 1001-1005 tax
// number, ...); together with an error key they select a formal-error text.
#pragma once

#include <array>

namespace mirtakrules_51_0 {

class IFeldtypVordefiniertFehlerIds {
public:
    virtual ~IFeldtypVordefiniertFehlerIds() = default;

    // The one entry of an error key that serves every id.
    static constexpr int ERRORKEY_VERWENDET_KEINE_FEHLERIDS = -1;
    // The value checks out.
    static constexpr int KEIN_FEHLER = 0;
    // A test identification number, valid only for testing.
    static constexpr int TEST_ID_NUMMER = 705;

    static constexpr std::array<int, 43> FEHLER_IDS{
        101,  102,  201,  202,  301,  401,  501,  601,  602,  603,  604,
        701,  702,  703,  704,  705,  801,  901,  902,  903,  904,  905,
        1001, 1002, 1003, 1004, 1005, 1101, 1102, 1103, 1601, 1602, 1603,
        1606, 1701, 1702, 1801, 1802, 1901, 1902, 2001, 2002, 2003};
};

}  // namespace mirtakrules_51_0
