// The payload block of a tax case whose payload carries a header section (Vorsatz)
// with the case's key data: named getters and setters for the header fields, and a
// private number that single fields may carry. Seven further texts and a second
// map by field address are kept for callers; the module itself does not read them.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>

#include "frame/payload/WRUDaten.h"

namespace tarq::wru2 {

class WRUErklDaten : public WRUDaten {
public:
    WRUErklDaten();
    WRUErklDaten(const WRUErklDaten&) = default;
    ~WRUErklDaten() override = default;

    // shortFieldText of the address; "" for a null address.
    std::string getIndizierterPfad(const mirtakrules_51_0::IIdentifier* feld) const override;
    void dump() const override;

    // Each the value of its header field at indices 1, 1 without sub-area, "" when
    // absent.
    virtual std::string getunterfallart() const { return kopfWert(Kopffeld::Unterfallart); }
    virtual std::string getordNrArt() const { return kopfWert(Kopffeld::OrdNrArt); }
    virtual std::string getvorgang() const { return kopfWert(Kopffeld::Vorgang); }
    virtual std::string getStNr() const { return kopfWert(Kopffeld::StNr); }
    virtual std::string getID() const { return kopfWert(Kopffeld::ID); }
    virtual std::string getIDEhefrau() const { return kopfWert(Kopffeld::IDEhefrau); }
    virtual std::string getZeitraum() const { return kopfWert(Kopffeld::Zeitraum); }
    virtual std::string getErstelldatum() const { return kopfWert(Kopffeld::Erstelldatum); }
    virtual std::string getErstellzeit() const { return kopfWert(Kopffeld::Erstellzeit); }
    virtual std::string getAbsName() const { return kopfWert(Kopffeld::AbsName); }
    virtual std::string getAbsStr() const { return kopfWert(Kopffeld::AbsStr); }
    virtual std::string getAbsPlz() const { return kopfWert(Kopffeld::AbsPlz); }
    virtual std::string getAbsOrt() const { return kopfWert(Kopffeld::AbsOrt); }
    // Each replaces the value of its header field.
    virtual void setunterfallart(const std::string& v) { setzeKopfWert(Kopffeld::Unterfallart, v); }
    virtual void setordNrArt(const std::string& v) { setzeKopfWert(Kopffeld::OrdNrArt, v); }
    virtual void setvorgang(const std::string& v) { setzeKopfWert(Kopffeld::Vorgang, v); }
    virtual void setStNr(const std::string& v) { setzeKopfWert(Kopffeld::StNr, v); }
    virtual void setID(const std::string& v) { setzeKopfWert(Kopffeld::ID, v); }
    virtual void setIDEhefrau(const std::string& v) { setzeKopfWert(Kopffeld::IDEhefrau, v); }
    virtual void setZeitraum(const std::string& v) { setzeKopfWert(Kopffeld::Zeitraum, v); }
    virtual void setErstelldatum(const std::string& v) { setzeKopfWert(Kopffeld::Erstelldatum, v); }
    virtual void setErstellzeit(const std::string& v) { setzeKopfWert(Kopffeld::Erstellzeit, v); }
    virtual void setAbsName(const std::string& v) { setzeKopfWert(Kopffeld::AbsName, v); }
    virtual void setAbsStr(const std::string& v) { setzeKopfWert(Kopffeld::AbsStr, v); }
    virtual void setAbsPlz(const std::string& v) { setzeKopfWert(Kopffeld::AbsPlz, v); }
    virtual void setAbsOrt(const std::string& v) { setzeKopfWert(Kopffeld::AbsOrt, v); }
    // The private number stored for an equal address; "" when there is none.
    virtual std::string getPrivateKennnummer(const mirtakrules_51_0::IIdentifier& feld) const;

    // Stores the number for the address; a second number for an equal address throws
    // PrivateKennnummerFehler and keeps the first. An empty index list throws
    // std::invalid_argument.
    void setPrivateKennnummer(const mirtakrules_51_0::IIdentifier& feld, const std::string& nummer);

    // The seven texts, numbered from 1; empty until set.
    static constexpr std::size_t kAnzahlTexte = 7;
    template <std::size_t N>
    const std::string& getText() const {
        static_assert(N >= 1 && N <= kAnzahlTexte);
        return texte_[N - 1];
    }
    template <std::size_t N>
    void setText(const std::string& text) {
        static_assert(N >= 1 && N <= kAnzahlTexte);
        texte_[N - 1] = text;
    }
    // The second map: an entry goes in only when its address has none yet; answers
    // whether it went in. An empty index list throws std::invalid_argument.
    bool fuegeWeiterenWertEin(const mirtakrules_51_0::IIdentifier& feld, const std::string& wert);
    const std::map<WRUIdentifier, std::string>& getWeitereWerte() const { return weitereWerte_; }

protected:
    // The header fields, in the order of their getters; Ordnungsbegriff exists only
    // in the qXML header.
    enum class Kopffeld {
        Unterfallart, OrdNrArt, Vorgang, StNr, ID, IDEhefrau, Zeitraum, Erstelldatum,
        Erstellzeit, AbsName, AbsStr, AbsPlz, AbsOrt, Ordnungsbegriff
    };
    static constexpr std::size_t kAnzahlKopffelder = 14;

    // Where the header field lies in this dialect's payload.
    virtual WRUIdentifier kopfAdresse(Kopffeld feld) const;
    std::string kopfWert(Kopffeld feld) const;
    void setzeKopfWert(Kopffeld feld, const std::string& wert);

private:
    std::array<std::string, kAnzahlTexte> texte_;
    std::map<WRUIdentifier, std::string> privateKennnummern_;
    std::map<WRUIdentifier, std::string> weitereWerte_;
};

}  // namespace tarq::wru2
