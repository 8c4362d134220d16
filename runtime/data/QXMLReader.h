// The payload reader: parses one payload's qXML and stores every leaf element's
// text under its path and occurrence indices, with the payload's control
// information, "alias" texts and, when asked, its Kolu references.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "runtime/data/IXMLReader.h"

namespace mirtakrules_51_0 {

class QXMLReader : public IXMLReader {
public:
    QXMLReader(std::string datenartName, std::string wurzelElementName, bool wurzelImPfad,
               std::string pfadWurzelName, bool nutzdatenEinbetten, bool koluDatenLesen);
    // Names empty, no wrapping, no Kolu data.
    explicit QXMLReader(bool wurzelImPfad);

    // Throws std::runtime_error for an empty payload and XMLException when the
    // payload cannot be parsed; structural findings only go to `fehler`.
    void read(const std::string& nutzdaten, LeseZiele& ziele, ILogger* logger,
              std::vector<std::pair<std::string, std::string>>* fehler) override;

private:
    std::string datenartName_;
    std::string wurzelElementName_;
    bool wurzelImPfad_;
    std::string pfadWurzelName_;
    bool nutzdatenEinbetten_;
    bool koluDatenLesen_;
};

}  // namespace mirtakrules_51_0
