// Envelopes for the benchmarks: n copies of the clean one-block example, each
// block with its own ticket, as the measuring scripts make them.
#pragma once

#include <string>

namespace bench {

// The number enters the ticket unpadded, so block 7 carries PEMO-2023-7; all else is the same in
// each block. The amounts hang together: Kz83 is 1333.32, the sum of Kz42 (1234.56) and Kz61
// (98.76). Change one and the others have to follow, since the process benchmark stops at a
// nonzero result code.
inline std::string beispielBlock(int nummer) {
    return "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>PEMO-2023-" + std::to_string(nummer) +
           "</NutzdatenTicket><Empfaenger id=\"F\">1121</Empfaenger></NutzdatenHeader><Nutzdaten>"
           "<Anmeldungssteuern xmlns=\"http://www.tarq.example/pemo/2023\" version=\"2023\">"
           "<Erstellungsdatum>20230210</Erstellungsdatum><DatenLieferant><Name>Lohnbüro Müller</Name>"
           "<Strasse>Hauptstraße 1</Strasse><PLZ>10115</PLZ><Ort>Berlin</Ort></DatenLieferant><Steuerfall>"
           "<Unternehmer><Bezeichnung>Bäckerei Groß GmbH</Bezeichnung><Str>Marktplatz</Str>"
           "<Hausnummer>12</Hausnummer><Ort>Berlin</Ort><PLZ>10115</PLZ></Unternehmer><Pemo><Jahr>2023</Jahr>"
           "<Zeitraum>01</Zeitraum><Steuernummer>1121081508150</Steuernummer><Kz09>74931</Kz09>"
           "<Kz42_lfdJahr>1234.56</Kz42_lfdJahr><Kz42>1234.56</Kz42><Kz48>1234.56</Kz48><Kz49>0.00</Kz49>"
           "<Kz61_lfdJahr>98.76</Kz61_lfdJahr><Kz61>98.76</Kz61><Kz83>1333.32</Kz83><Kz86>3</Kz86></Pemo>"
           "</Steuerfall></Anmeldungssteuern></Nutzdaten></Nutzdatenblock>";
}

inline std::string beispielUmschlag(int bloecke) {
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Mirtak xmlns=\"http://www.tarq.example/mirtak/11\">"
                      "<TransferHeader version=\"11\"><Verfahren>MirtakAnmeldung</Verfahren><DatenArt>Pemo</DatenArt>"
                      "</TransferHeader><DatenTeil>";
    // Counting starts at 1, so no two blocks of an envelope share a ticket. With zero or a
    // negative count the loop never runs and the DatenTeil stays empty.
    for (int k = 1; k <= bloecke; ++k) doc += beispielBlock(k);
    return doc + "</DatenTeil></Mirtak>";
}

}  // namespace bench
