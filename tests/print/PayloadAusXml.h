// Reads a hand-written payload file into a block as the payload reader would:
// every leaf element's text under its path, with the occurrence number of each
// element among its same-named siblings as the indices.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/XMLString.hpp>

#include "frame/payload/WRUDaten.h"
#include "frame/payload/WRUIdentifier.h"

namespace tarq::pemo::testing {

// Parses a payload file and walks its tree depth first, adding one value to the block for each
// element that has no child elements. Path and indices grow by one entry per level, and the
// indices are copied for each child so that siblings do not affect each other.
inline std::string utf8(const XMLCh* text) {
    char* transcoded = xercesc::XMLString::transcode(text);
    std::string result(transcoded);
    xercesc::XMLString::release(&transcoded);
    return result;
}

inline void leseElement(const xercesc::DOMElement& element, const std::string& pfad,
                        std::vector<std::int32_t> indizes, wru2::WRUDaten& block) {
    // Local names leave out any namespace prefix; they need the namespace support that lesePayload
    // turns on.
    const std::string eigenerPfad = pfad + "/" + utf8(element.getLocalName());
    bool blatt = true;
    std::vector<std::string> namen;
    for (auto* kind = element.getFirstElementChild(); kind != nullptr; kind = kind->getNextElementSibling()) {
        blatt = false;
        const std::string name = utf8(kind->getLocalName());
        namen.push_back(name);
        // The child's own name is already in the list, so counting starts at 1: children A, B, A
        // get 1, 1 and 2.
        std::int32_t nummer = 0;
        for (const auto& n : namen) {
            nummer += n == name ? 1 : 0;
        }
        std::vector<std::int32_t> kindIndizes = indizes;
        kindIndizes.push_back(nummer);
        leseElement(*kind, eigenerPfad, kindIndizes, block);
    }
    if (blatt) {
        // An empty leaf is still added, with an empty text.
        const wru2::WRUIdentifier adresse(eigenerPfad, indizes);
        block.addWert(&adresse, utf8(element.getTextContent()));
    }
}

inline void lesePayload(const std::string& datei, wru2::WRUDaten& block) {
    xercesc::XercesDOMParser parser;
    parser.setDoNamespaces(true);
    parser.parse(datei.c_str());
    const xercesc::DOMDocument* dokument = parser.getDocument();
    // A file that yields no root element stops the test here, before anything is added to the
    // block.
    if (dokument == nullptr || dokument->getDocumentElement() == nullptr) {
        throw std::runtime_error("cannot read " + datei);
    }
    leseElement(*dokument->getDocumentElement(), "", {1}, block);
}

}  // namespace tarq::pemo::testing
