// A small hand-written table set: two top-level containers, a repeated group with
// index fields and a nested container without its own limit, an enumeration index
// field, a key-figure field over two repeated levels and a repeated unique name.
#pragma once

#include "runtime/data/FormatParameter.h"
#include "runtime/data/MetaTabellen.h"

namespace mirtakrules_51_0::testtabellen {

// The list ends at the entry whose name is nullptr. "leer" has a name but a null value, so a
// reader that stopped at a null value would lose it.
inline const AnnotationEintrag kRootAnnotation[] = {{"farbe", "rot"}, {"leer", nullptr}, {nullptr, nullptr}};
inline const AnnotationEintrag kFeldAnnotation[] = {{"farbe", "blau"}, {"farbe", "gruen"}, {nullptr, nullptr}};
// Holds just the terminator: an empty list behind a non-null pointer, as opposed to the nullptr in
// most container rows.
inline const AnnotationEintrag kKeineAnnotation[] = {{nullptr, nullptr}};

// The row with a null path ends the table. The index list of /Root/Gruppe mixes plain names with a
// full path, has a blank after one comma and ends in a comma, so splitting it meets a padded part
// and an empty last one.
inline const ContainerSatz kContainer[] = {
    {"/Root", 1, "", 3, "/Root/Usb", kRootAnnotation},
    {"/Root/Gruppe", 3, "Art, Nr,/Root/Gruppe/Pfad,", -1, "", nullptr},
    {"/Root/Gruppe/Unter", 0, "", -1, "", nullptr},
    {"/Root/Leer", 2, "", 0, "", nullptr},
    {"/Zweit", 0, "", -1, "", nullptr},
    {nullptr, 0, nullptr, 0, nullptr, nullptr},
};

inline const ZahlFormatParameter kBetrag = {true, true, false, 11, 2, 2, -1, 4, 15, 15, true, "", ""};
inline const StringFormatParameter kText = {-1, 40, 5, 40, "", "", false, false};
// Values and texts belong together by position, and both arrays end with nullptr. "19" has the
// text "Kalenderjahr", while the value "Kalenderjahr" has the text "Jahr", so the string alone
// does not tell which of the two it is.
inline const char* const kArtWerte[] = {"01", "19", "März", "Kalenderjahr", nullptr};
inline const char* const kArtTexte[] = {"Januar", "Kalenderjahr", "März", "Jahr", nullptr};
inline const EnumerationFormatParameter kArt = {"", kArtWerte, kArtTexte, nullptr, nullptr, ""};
inline const JaFormatParameter kJa = {"1"};

inline const std::int32_t kWiederholung[] = {2};
inline const SbKzSatz kBetragSbKz[] = {
    {{1, 1, -1, -1, -1}, "11", "41"},
    {{2, 1, -1, -1, -1}, "11", "42"},
    {{2, 1, -1, -1, -1}, "12", "43"},  // same key: replaces the entry before
};
inline const SbKzSatz kJaSbKz[] = {{{-1, -1, -1, -1, -1}, "11", "10"}};

// Field record with the common defaults; the tests vary only what they look at.
constexpr FeldSatz feld(std::int32_t nr, const char* name, const char* pfad, std::int32_t typ,
                        const void* format) {
    // Values go to the members by position, so a changed member order in FeldSatz has to be
    // followed here.
    return {nr, name, pfad, 1, typ, format, "", "", "", "", false, false, nullptr, false, -1,
            0, nullptr, 0, nullptr, "", nullptr};
}

// nr equals the position in the table, 0 to 9. Rows that differ from the defaults come from
// lambdas called on the spot, which keeps the table const. The closing row repeats nr 0 of Usb, so
// its null path marks the end, not its number.
inline const FeldSatz kFelder[] = {
    feld(0, "Usb", "/Root/Usb", FORMAT_ZAHL, &kBetrag),
    [] {
        FeldSatz f = feld(1, "Art", "/Root/Gruppe/Art", FORMAT_ENUMERATION, &kArt);
        f.indexField = true;
        return f;
    }(),
    feld(2, "Nr", "/Root/Gruppe/Nr", FORMAT_STRING, &kText),
    feld(3, "Pfad", "/Root/Gruppe/Pfad", FORMAT_STRING, &kText),
    [] {
        FeldSatz f = feld(4, "Betrag", "/Root/Gruppe/Unter/Betrag", FORMAT_ZAHL, &kBetrag);
        f.maxZeile = 4;
        f.indexFieldRequired4SbKzQuery = "/Root/Gruppe/Art";
        f.sbKzRepetition1Anzahl = 1;
        f.sbKzRepetition1 = kWiederholung;
        // The array has no terminator, so this count must follow each row added to or taken from
        // kBetragSbKz.
        f.sbKzAnzahl = 3;
        f.sbKzSaetze = kBetragSbKz;
        return f;
    }(),
    feld(5, "Doppelt", "/Root/Doppelt", FORMAT_STRING, &kText),
    feld(6, "Doppelt", "/Zweit/Doppelt", FORMAT_STRING, &kText),
    [] {
        FeldSatz f = feld(7, "Pflicht", "/Zweit/Pflicht", FORMAT_JA, &kJa);
        f.explicitlyMandatory = true;
        f.eingefuegtKennzeichen = "E";
        f.vordruckZeilennummer = "37";
        f.annotationen = kFeldAnnotation;
        f.sbKzAnzahl = 1;
        f.sbKzSaetze = kJaSbKz;
        return f;
    }(),
    [] {
        FeldSatz f = feld(8, "Meldung", "/Zweit/Meldung", FORMAT_STRING, &kText);
        f.explicitlyMandatory = true;
        f.customErrorMessageForRequired = "Bitte '$Meldung$' angeben.";
        f.annotationen = kKeineAnnotation;
        return f;
    }(),
    feld(9, "Ohne", "/Zweit/Ohne", 10, &kText),
    feld(0, {}, nullptr, 0, nullptr),
};
inline const FeldSatz* const kFeldTabelle[] = {kFelder, nullptr};

constexpr DatenartDeskriptor deskriptor(bool a12dv, bool vzBasiert = true,
                                        const AnnotationEintrag* annotationen = nullptr) {
    return {"51.0.0", ',', "Test", 2023, 2022, "App7", "tarq", "1.0", "", vzBasiert, true, "Root", "2.0",
            "urn:test:dvl", "1", "urn:test:anhang", a12dv, annotationen};
}

}  // namespace mirtakrules_51_0::testtabellen
