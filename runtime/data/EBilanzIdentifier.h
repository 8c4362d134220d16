// The two address forms of payloads whose names hold ":" and ".": the payload's own
// (EBilanzExternalIdentifier) and the validator's with "__co" and "__pt" in their
// place (EBilanzIdentifier), and the map of one run that connects them.
#pragma once

#include "runtime/data/IIdentifier.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace mirtakrules_51_0 {

// ":" becomes "__co", then "." becomes "__pt".
std::string ersetzeSonderzeichen(const std::string& name);
// "__co" becomes ":", then "__pt" becomes ".".
std::string stelleSonderzeichenHer(const std::string& name);

// By path bytes, then indices, then sub-area number; a shorter prefix first.
bool istKleiner(const IIdentifier& a, const IIdentifier& b);
bool istGleich(const IIdentifier& a, const IIdentifier& b);

class EBilanzExternalIdentifier : public IIdentifier {
public:
    // The path restored to the payload's form; indices and sub-area number copied.
    explicit EBilanzExternalIdentifier(const IIdentifier& adresse);
    EBilanzExternalIdentifier(const EBilanzExternalIdentifier&) = default;

    const std::string& getPfad() const override { return pfad_; }
    const std::vector<std::int32_t>& getIndizes() const override { return indizes_; }
    std::int32_t getUsb() const override { return usb_; }
    IIdentifier* clone() const override { return new EBilanzExternalIdentifier(*this); }

    bool operator<(const IIdentifier& other) const { return istKleiner(*this, other); }
    bool operator==(const IIdentifier& other) const { return istGleich(*this, other); }

private:
    std::string pfad_;
    std::vector<std::int32_t> indizes_;
    std::int32_t usb_;
};

class EBilanzIdentifier : public IIdentifier {
public:
    // The path substituted; the payload's form kept beside it.
    explicit EBilanzIdentifier(const IIdentifier& adresse);
    EBilanzIdentifier(const EBilanzIdentifier&) = default;

    const std::string& getPfad() const override { return pfad_; }
    const std::vector<std::int32_t>& getIndizes() const override { return externeAdresse_.getIndizes(); }
    std::int32_t getUsb() const override { return externeAdresse_.getUsb(); }
    IIdentifier* clone() const override { return new EBilanzIdentifier(*this); }
    const EBilanzExternalIdentifier& getExterneAdresse() const { return externeAdresse_; }

    bool operator<(const IIdentifier& other) const { return istKleiner(*this, other); }
    bool operator==(const IIdentifier& other) const { return istGleich(*this, other); }

private:
    std::string pfad_;
    EBilanzExternalIdentifier externeAdresse_;
};

// One run's addresses in both forms; entries never move or go away while the map
// lives, so the pointers it hands out stay valid for the whole run.
class EBilanzIdentifierMap {
public:
    // An address in either form finds the same entry; an EBilanzIdentifier is
    // returned unchanged.
    const EBilanzIdentifier* getEBilanzIdentifier(const IIdentifier* adresse);
    // The address in the payload's form.
    const EBilanzExternalIdentifier* getExternalIdentifier(const IIdentifier* adresse);

private:
    struct Vergleich {
        bool operator()(const EBilanzExternalIdentifier& a, const EBilanzExternalIdentifier& b) const {
            return istKleiner(a, b);
        }
    };
    std::map<EBilanzExternalIdentifier, EBilanzIdentifier, Vergleich> eintraege_;
};

}  // namespace mirtakrules_51_0
