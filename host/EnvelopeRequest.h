// Stand-in of a host request over one envelope text, with control data and
// transfer-header data whose values are plain public fields.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "host/IControlData.h"
#include "host/INutzdaten.h"
#include "host/IRequest.h"
#include "host/ITransferDetails.h"

namespace tarq::plugin2::standin {

// Fields behind the interface's getters. Through the interface only the recipient's id and value
// can be changed; the other fields are set directly on this object.
class TransferDetails : public iface::ITransferDetails {
public:
    // Empty until assigned. The getters return copies, so a string fetched earlier does not follow
    // a later change here.
    std::string datenart, dateinamenTeil, zeitstempel, empfaengerId, empfaengerWert, herstellerId, testmerker,
        hashCode, versandart;
    bool signiert = false;

    std::string getDatenart() const override { return datenart; }
    std::string getDateinamenTeil() const override { return dateinamenTeil; }
    void setEmpfaengerId(const std::string& id) override { empfaengerId = id; }
    std::string getZeitstempel() const override { return zeitstempel; }
    void setEmpfaengerWert(const std::string& value) override { empfaengerWert = value; }
    std::string getEmpfaengerId() const override { return empfaengerId; }
    std::string getHerstellerId() const override { return herstellerId; }
    std::string getTestmerker() const override { return testmerker; }
    std::string getEmpfaengerWert() const override { return empfaengerWert; }
    std::string getHashCode() const override { return hashCode; }
    std::string getVersandart() const override { return versandart; }
    // The interface wants an unsigned char, so the flag is turned into exactly 1 or 0.
    unsigned char isSigniert() const override { return signiert ? 1 : 0; }
};

// The extended control data; a test wanting the plain kind uses PlainControlData.
class ControlData : public iface::IControlData2 {
public:
    bool echtfall = false;
    bool druckAngefordert = false;
    bool hinweisPruefung = true;
    bool alleRegeln = true;
    int vorschau = 0;
    std::string pdfDateipfad, fusszeile;
    // Held as a bare pointer and not freed here. It also decides isPdfAnAufrufer, so setting it is
    // enough to switch that answer to true.
    void* pdfAusgabe = nullptr;
    std::set<std::string> bearbeitungsflags;
    TransferDetails transfer;

    bool isEchtfall() const override { return echtfall; }
    // Derived from the same flag as isEchtfall, so the two answers are always opposite; with the
    // default false this is a test case.
    bool isTestfall() const override { return !echtfall; }
    bool isDruckAngefordert() const override { return druckAngefordert; }
    // Points into this object, so the result is valid only as long as the control data lives, and
    // changes made through it show up in `transfer`.
    iface::ITransferDetails* getTransferDetails() override { return &transfer; }
    bool isPdfAnAufrufer() const override { return pdfAusgabe != nullptr; }
    bool isHinweisPruefungAngefordert() const override { return hinweisPruefung; }
    bool isAlleRegelnAngefordert() const override { return alleRegeln; }
    int isVorschau() const override { return vorschau; }
    std::string getPdfDateipfad() const override { return pdfDateipfad; }
    std::string getFusszeile() const override { return fusszeile; }
    void* getPdfAusgabe() const override { return pdfAusgabe; }
    // Exact match on the whole name; with an empty set each query answers false.
    bool isBearbeitungsflagGesetzt(const std::string& name) const override {
        return bearbeitungsflags.count(name) != 0;
    }
};

// Control data of an older host, without the extension.
class PlainControlData : public iface::IControlData {
public:
    // Held as a member instead of a base class, so that a dynamic_cast from this object to
    // IControlData2 fails while the plain getters still share ControlData's defaults and logic.
    ControlData values;

    bool isEchtfall() const override { return values.isEchtfall(); }
    bool isTestfall() const override { return values.isTestfall(); }
    bool isDruckAngefordert() const override { return values.isDruckAngefordert(); }
    iface::ITransferDetails* getTransferDetails() override { return values.getTransferDetails(); }
    bool isPdfAnAufrufer() const override { return values.isPdfAnAufrufer(); }
    bool isHinweisPruefungAngefordert() const override { return values.isHinweisPruefungAngefordert(); }
    bool isAlleRegelnAngefordert() const override { return values.isAlleRegelnAngefordert(); }
    int isVorschau() const override { return values.isVorschau(); }
    std::string getPdfDateipfad() const override { return values.getPdfDateipfad(); }
    std::string getFusszeile() const override { return values.getFusszeile(); }
    void* getPdfAusgabe() const override { return values.getPdfAusgabe(); }
};

// Owns its control data and payload and shares its envelope text. The pointers and views it hands
// out stay tied to those members, so a caller must not keep them beyond the request or beyond a
// replacement of the payload.
class EnvelopeRequest : public iface::IRequest {
public:
    // Null control data is replaced by a ControlData, which controlData() then finds; with a
    // PlainControlData that accessor answers null.
    explicit EnvelopeRequest(std::string envelope, std::unique_ptr<iface::IControlData> control = nullptr);
    // Shares the caller's text instead of copying it, for a host that reads one
    // large envelope several times.
    explicit EnvelopeRequest(std::shared_ptr<const std::string> envelope,
                             std::unique_ptr<iface::IControlData> control = nullptr);

    const std::string& getEnvelope() const override { return *envelope_; }
    // Keeps only a view: the bytes must outlive its use, and need no terminating zero because the
    // length is given. A later call replaces the view.
    void setDatenTeil(const char* data, std::size_t length) override { datenTeil_ = std::string_view(data, length); }
    // Takes ownership and deletes the previous payload, so pointers from getNutzdaten become
    // invalid. The payload must have been created with new, and null just drops the current one.
    void setNutzdaten(iface::INutzdaten* payload) override { payload_.reset(payload); }
    std::string_view getDatenTeil() const override { return datenTeil_; }
    iface::IControlData* getControlData() override { return control_.get(); }
    const iface::INutzdaten* getNutzdaten() const override { return payload_.get(); }
    iface::INutzdaten* getNutzdaten() override { return payload_.get(); }

    // The default control data, when the request was built with them.
    ControlData* controlData() { return dynamic_cast<ControlData*>(control_.get()); }

private:
    // Const because other holders may read the same string; the shared ownership keeps the text
    // alive as long as this request needs it.
    std::shared_ptr<const std::string> envelope_;
    std::unique_ptr<iface::IControlData> control_;
    std::unique_ptr<iface::INutzdaten> payload_;
    // Empty until setDatenTeil is called; it does not own the characters it refers to.
    std::string_view datenTeil_;
};

}  // namespace tarq::plugin2::standin
