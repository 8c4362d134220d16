// The SAX2 handler of the payload reader: follows the open elements, counts the
// occurrences of every path and stores each leaf's text under its address in the
// read targets. Lives for one parse.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <xercesc/sax2/DefaultHandler.hpp>

#include "runtime/data/IXMLReader.h"
#include "runtime/data/QXMLReaderFehler.h"
#include "runtime/data/UniversalStringTranscoder.h"

namespace mirtakrules_51_0 {

// The reader's names and flags as the handler needs them.
struct QXMLLeseEinstellung {
    std::string datenartName;
    std::string wurzelElementName;
    bool wurzelImPfad = false;
    std::string pfadWurzelName;
    bool koluDatenLesen = false;
};

class QXMLNutzdatenHandler : public xercesc::DefaultHandler {
public:
    // Throws std::runtime_error when the UTF-8 transcoder cannot be made.
    QXMLNutzdatenHandler(const LeseZiele& ziele, QXMLLeseEinstellung einstellung, ILogger* logger,
                         std::vector<std::pair<std::string, std::string>>* fehlerListe);

    void startElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname,
                      const xercesc::Attributes& attrs) override;
    void endElement(const XMLCh* const uri, const XMLCh* const localname, const XMLCh* const qname) override;
    void characters(const XMLCh* const chars, const XMLSize_t length) override;

    void warning(const xercesc::SAXParseException& exc) override;
    void error(const xercesc::SAXParseException& exc) override;
    // Logs like `error`, then throws a copy of the exception to end the parse.
    void fatalError(const xercesc::SAXParseException& exc) override;

    const UniversalStringTranscoder& transcoder() const { return transcoder_; }

private:
    void melde(const QXMLReaderFehler& fehler);
    void starteWurzel(const std::string& name, const xercesc::Attributes& attrs, std::string& pfadName);
    void leseAnhaengeVersion(const xercesc::Attributes& attrs);
    std::optional<std::string> attribut(const xercesc::Attributes& attrs, const XMLCh* name) const;
    void speichereBlatt(const std::string& wert);
    void push(const std::string& pfadName);
    void pop();

    bool wurzelErwartet_ = true;
    bool ohneKind_ = false;
    std::vector<std::string> elementStapel_;
    // The current path ("/" and the stacked names joined by "/") and, per stacked
    // element, the length of the path up to it, so that prefixes need no rebuilding.
    std::string pfad_;
    std::vector<std::size_t> pfadLaengen_;
    std::map<std::string, std::set<std::string>> kindNamen_;
    // Looked up by prefixes of the current path without copying them.
    std::map<std::string, std::int32_t, std::less<>> zaehler_;
    std::optional<std::string> alias_;
    std::optional<std::string> referenzId_;
    IDaten* daten_;
    ISteuerungsInformation* steuerungsInformation_;
    IDaten* aliasDaten_;
    IKoluDaten* koluDaten_;
    std::string text_;
    ILogger* logger_;
    std::vector<std::pair<std::string, std::string>>* fehlerListe_;
    QXMLLeseEinstellung einstellung_;
    UniversalStringTranscoder transcoder_;
};

}  // namespace mirtakrules_51_0
