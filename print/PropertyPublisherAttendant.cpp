/*
 * Copies the properties of the data item behind a printed field into the local variables of the
 * format state, where a print template can read them. The mode set by configure decides how
 * exportProperties names a property, and processDataField asks it for each one before setting a
 * text, int or unsigned variable. Because the mode is a member, configure has to run before the
 * first field; until then names pass through unchanged. The name table is shared by all instances.
 */
#include "print/PropertyPublisherAttendant.h"

#include <map>

#include "frame/Logging.h"
#include "print/PrintKeys.h"
#include "util/StringUtils.h"
#include "util/Utf8.h"

namespace tarq::print2 {

namespace keys = tarq::pemo::printkeys;

namespace {

using Tabelle = std::map<std::string, std::string>;

// The engine's property names and the names the template prints them under.
const Tabelle& propertyTabelle() {
    // Filled once, on the first call, and only read afterwards; C++ guarantees that concurrent
    // first calls wait for this initialisation.
    static const Tabelle tabelle = [] {
        using D = DataItemSetTARQData2;
        const std::string feld = keys::kFeldPrefix;
        Tabelle t;
        t[D::getPropertyFeldkennung()] = feld + "kennung";
        t[D::getPropertyKennzahl()] = feld + "kennzahl";
        t[D::getPropertyKennzahl_ignoriert()] = feld + "kennzahlIgnoriert";
        t[D::getPropertyLfdnr_vordruck()] = feld + "lfdnrvordruck";
        t[D::getPropertyMzi()] = feld + "mzi";
        t[D::getPropertySachbereich()] = feld + "sachbereich";
        t[D::getPropertySonderdruck()] = feld + "sonderdruck";
        t[D::getPropertyUntersachbereich()] = feld + "untersachbereich";
        t[D::getPropertyWert()] = feld + "wert";
        t[D::getPropertyWertlaenge()] = feld + "wert.laenge";
        t[D::getPropertyFormat()] = feld + "format";
        t[D::getPropertyAnzahlnachkommastellen()] = feld + "anzahlNachkommastellen";
        // Ends in a dot because exportProperties appends whatever follows the index property's
        // name: a rest of "3" gives the field prefix plus "index.3".
        t[D::getPropertyIndex()] = feld + "index.";
        // A known property that is meant to stay silent: exportProperties succeeds with this
        // marker and processDataField skips it. Without the entry each printed field would log an
        // error instead.
        t[D::getPropertyFeldformat()] = keys::kNichtExportiert;
        t[D::getPropertyReferenzId()] = keys::kNichtExportiert;
        return t;
    }();
    return tabelle;
}

}  // namespace

void PropertyPublisherAttendant::configure() {
    std::string modus;
    if (getConfigVariables().getStringVariable(keys::kExportModus, modus)) {
        exportModus_ = util::utf8str::toUpper(modus) == keys::kExportModusMapping ? kMapping : kDurchreichen;
    } else {
        // Set explicitly, so that a repeated configure without the variable does not keep the
        // mapping mode of an earlier one.
        exportModus_ = kDurchreichen;
    }
}

bool PropertyPublisherAttendant::exportProperties(const std::string& property, std::string& published) const {
    if (exportModus_ != kMapping) {
        published = property;
        return true;
    }
    const Tabelle& tabelle = propertyTabelle();
    const std::string& indexProperty = DataItemSetTARQData2::getPropertyIndex();
    // A prefix test, since index properties carry a suffix that the exact lookup below would not
    // find; it therefore has to come first.
    if (util::startsWith(property, indexProperty)) {
        const auto it = tabelle.find(indexProperty);
        const std::string rest = property.substr(indexProperty.size());
        published = it != tabelle.end() ? it->second + rest : rest;
        return true;
    }
    const auto it = tabelle.find(property);
    // An empty published name counts as missing, because no variable could be addressed by it.
    if (it == tabelle.end() || it->second.empty()) {
        return false;
    }
    published = it->second;
    return true;
}

void PropertyPublisherAttendant::processDataField(FormatState& state, FormatTemplateInstanceAbstract* /*instance*/,
                                                  DataField& field) {
    FormatStateVariables* lokal = nullptr;
    if (!state.getVariables(keys::kScopeLocal, lokal) || lokal == nullptr) {
        return;
    }
    const auto* itemFeld = dynamic_cast<const DataItemDataField*>(&field);
    if (itemFeld == nullptr || !itemFeld->getDataItem()) {
        wru2::logMessage(wru2::log::kError,
                         "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem "
                         "neuen Data API benutzt werden!");
        return;
    }
    for (auto it = itemFeld->getDataItem()->getPropertyIterator(); it.hasNext();) {
        const DataItemProperty& property = it.next();
        std::string name;
        if (!exportProperties(property.name, name)) {
            wru2::logMessage(wru2::log::kError, "Fehlende Information, worunter die Property [", property.name,
                             "] veroeffentlicht werden soll - wird ignoriert");
            continue;
        }
        // The marker is a successful result, so it is filtered here and not by the return value
        // above.
        if (name == keys::kNichtExportiert) {
            continue;
        }
        // The type tag decides both which member is read and which kind of variable is set; an
        // unexpected type costs only this property, and the loop goes on.
        switch (property.type) {
            case kPropertyText:
                lokal->setStringVariable(name, property.text);
                break;
            case kPropertyInt:
                lokal->setIntVariable(name, property.intValue);
                break;
            case kPropertyUnsigned:
                lokal->setUnsignedVariable(name, property.unsignedValue);
                break;
            default:
                wru2::logMessage(wru2::log::kWarning, "Unerwartete Typinformation, Property nicht exportiert: ",
                                 property.name);
                break;
        }
    }
}

}  // namespace tarq::print2
