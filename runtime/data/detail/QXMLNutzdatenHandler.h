// The SAX2 handler of the payload reader: follows the open elements, counts the
// occurrences of every path and stores each leaf's text under its address in the
// read targets. Lives for one parse.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <xercesc/sax2/DefaultHandler.hpp>

#include "runtime/data/IXMLReader.h"
#include "runtime/data/QXMLIdentifierImpl.h"
#include "runtime/data/QXMLReaderFehler.h"
#include "runtime/data/UniversalStringTranscoder.h"
#include "util/SequenceTable.h"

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
    // An attribute's value in UTF-8, read into `wert`; false when the element has none.
    bool attribut(const xercesc::Attributes& attrs, const XMLCh* name, std::string& wert) const;
    void melde(const QXMLReaderFehler& fehler);
    void starteWurzel(const std::string& name, const xercesc::Attributes& attrs, const std::string*& pfadName);
    void leseAnhaengeVersion(const xercesc::Attributes& attrs);
    void speichereBlatt();
    void push(const std::string& pfadName);
    void pop();

    bool wurzelErwartet_ = true;
    bool ohneKind_ = false;
    // The open elements, outermost first: the number of their path name and their
    // occurrence index, which is what a leaf's address takes from each of them.
    std::vector<std::uint32_t> elementStapel_;
    std::vector<std::int32_t> indizes_;
    // The current path ("/" and the stacked names joined by "/") and, per stacked
    // element, the length of the path up to it.
    std::string pfad_;
    std::vector<std::size_t> pfadLaengen_;
    // Occurrence counters of the children of the document level and of every open
    // element, in one stack: an element's children count from where its own
    // counters begin, and its counters go when it ends, so that its next
    // occurrence counts its children from 1 again. Those of the document level
    // (the top-level elements) are never reset within one read.
    std::vector<std::pair<std::uint32_t, std::int32_t>> zaehler_;
    std::vector<std::size_t> zaehlerAnfang_;
    // The path names by number; equal names get equal numbers.
    tarq::util::TextTable namen_{64, 1024};
    std::uint32_t anhaengeNummer_ = 0;
    std::string name_;
    bool hatAlias_ = false;
    std::string alias_;
    bool hatReferenzId_ = false;
    std::string referenzId_;
    IDaten* daten_;
    ISteuerungsInformation* steuerungsInformation_;
    IDaten* aliasDaten_;
    IKoluDaten* koluDaten_;
    std::string text_;
    ILogger* logger_;
    std::vector<std::pair<std::string, std::string>>* fehlerListe_;
    QXMLLeseEinstellung einstellung_;
    UniversalStringTranscoder transcoder_;
    // Filled anew for every leaf; the targets copy what they keep.
    QXMLIdentifierImpl adresse_;
    std::vector<std::int32_t> blattIndizes_;
};

}  // namespace mirtakrules_51_0
