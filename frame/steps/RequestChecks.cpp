/*
 * Judges a request as a whole before its blocks are taken singly: the number of blocks, their
 * tickets, the PDF targets, and the agreement of further blocks with the first. The checks fetch
 * the block list from the request themselves and share no state, and a missing list is an
 * inconsistent state. The compare methods judge one pair of blocks, in the form in which the check
 * of collected data hands pairs to its comparisons. Findings go back as result codes with log
 * messages; only the limit on the number of blocks can also enter an error into the collector.
 */
#include "frame/steps/RequestChecks.h"

#include <optional>
#include <set>
#include <stdexcept>

#include "frame/HostFactoryAccess.h"
#include "frame/Logging.h"
#include "frame/PdfFileName.h"
#include "frame/payload/WRUNutzdatenListe.h"
#include "frame/steps/ProcessingContext.h"
#include "frame/steps/detail/StepSupport.h"
#include "host/IControlData.h"
#include "host/IFileSystemObject.h"
#include "host/IRequest.h"
#include "host/IResultCollector.h"
#include "host/ISteuernummerDefinition.h"

namespace tarq::wru2 {

namespace {

// Finds a single occurrence of any of the listed characters. An empty ticket has none and passes.
bool hatUnzulaessigesZeichen(const std::string& ticket) {
    return ticket.find_first_of(CheckNutzdatenTickets::kUnzulaessigeZeichen) != std::string::npos;
}

// Whether the ticket may become part of a file name: the test the print's file
// names apply (no other folder), and none of the characters that file names
// cannot hold.
bool istDateinamenTauglich(const std::string& ticket) {
    return !hatUnzulaessigesZeichen(ticket) && isFileNamePart(ticket);
}

// The host's file-system object, released on every way out.
class Dateisystem {
public:
    explicit Dateisystem(plugin2::iface::IFileSystemObject* object) : object_(object) {}
    ~Dateisystem() {
        // The object goes back to the host through release, not through delete.
        if (object_ != nullptr) object_->release();
    }
    // With two owners the object would be released twice.
    Dateisystem(const Dateisystem&) = delete;
    Dateisystem& operator=(const Dateisystem&) = delete;
    plugin2::iface::IFileSystemObject* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    plugin2::iface::IFileSystemObject* object_;
};

// The Land code of a block's recipient; nothing when a tax-office recipient is
// not numeric.
std::optional<std::string> laenderkuerzelVon(const WRUDaten& block,
                                             const plugin2::iface::ISteuernummerDefinition& defdaten) {
    // For a recipient id other than "F" the recipient itself serves as the Land code and is
    // compared as it stands.
    if (block.getEmpfaengerId() != "F") return block.getEmpfaenger();
    // The first two characters of a tax-office recipient select the Land: "9203" asks the host for
    // the code of 92. A shorter text is taken whole, since substr from 0 does not throw.
    const std::optional<std::int32_t> nummer = detail::toIntStrict(block.getEmpfaenger().substr(0, 2));
    if (!nummer) return std::nullopt;
    return defdaten.getLaenderkuerzel(*nummer);
}

}  // namespace

// An exceeded limit has three possible answers, tried in order: a code of its own for a limit of
// one, a general code when no error number is set, and otherwise an entry in the collector.
ResultCode CheckMaxNumSammeldaten::run(plugin2::iface::IRequest& request, const ProcessingContext&,
                                       plugin2::iface::IResultCollector& results) {
    const WRUNutzdatenListe* liste = detail::getNutzdatenListe(request);
    if (liste == nullptr) return result::kInkonsistenterZustand;
    const std::size_t n = liste->size();
    if (n == 0) {
        logMessage(log::kError, "Inkonsistenter Zustand: Es sind keine Nutzdaten vorhanden");
        return result::kInternerFehler;
    }
    if (maximum_ >= n) return result::kOk;
    // Tested before the error number, so with a limit of one a configured number has no effect.
    if (maximum_ == 1) return result::kNurEinBlockErlaubt;
    if (fehlernummer_ == 0) return result::kZuVieleBloecke;
    // The index is the first block beyond the limit: with a limit of 3 and 5 blocks, at(3) is the
    // fourth block, and the error is entered under its ticket. It exists because the limit is
    // below the number of blocks here.
    results.addError(liste->at(maximum_).getNutzdatenTicket(), fehlernummer_, "");
    return result::kPlausibilitaetsfehler;
}

ResultCode CheckNutzdatenTickets::run(plugin2::iface::IRequest& request, const ProcessingContext&,
                                      plugin2::iface::IResultCollector&) {
    const WRUNutzdatenListe* liste = detail::getNutzdatenListe(request);
    if (liste == nullptr) return result::kInkonsistenterZustand;
    const std::size_t n = liste->size();
    if (n == 0) {
        logMessage(log::kError, "Interner Fehler: Es liegen keine Nutzdaten vor");
        return result::kInternerFehler;
    }
    logMessage(log::kDetail, "NutzdatenTickets-Checks");
    std::set<std::string> tickets;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& ticket = liste->at(i).getNutzdatenTicket();
        // The insertion fails for a ticket already in the set. Two empty tickets therefore count
        // as duplicates as well.
        if (!tickets.insert(ticket).second) {
            logMessage(log::kError, "Nutzdatenticket ", ticket, " kommt mehrfach vor");
            return result::kTicketMehrfach;
        }
        // A single block may have such characters in its ticket; the rule applies from two blocks
        // on.
        if (n > 1 && hatUnzulaessigesZeichen(ticket)) {
            logMessage(log::kError,
                       "Bei Sammeldaten duerfen die Nutzdatentickets keine Zeichen enthalten, die in Dateinamen "
                       "nicht zulaessig sind. Unzulaessig: ",
                       kUnzulaessigeZeichen);
            return result::kTicketZeichenUnzulaessig;
        }
    }
    return result::kOk;
}

// Tries the targets of the PDF output before processing, so that a path that cannot be written
// shows up early. The result holds for the moment of the test only.
ResultCode CheckPrintWriteAccess::run(plugin2::iface::IRequest& request, const ProcessingContext& context,
                                      plugin2::iface::IResultCollector&) {
    plugin2::iface::IControlData* control = request.getControlData();
    if (control == nullptr) {
        logMessage(log::kError, "Inkonsistenter Zustand: Die Anfrage hat keine Steuerdaten");
        return result::kInkonsistenterZustand;
    }
    // Without a print request, or when the PDF goes to the caller, no file is written and there is
    // nothing to try.
    if (!control->isDruckAngefordert() || control->isPdfAnAufrufer()) return result::kOk;
    const WRUNutzdatenListe* liste = detail::getNutzdatenListe(request);
    if (liste == nullptr) return result::kInkonsistenterZustand;
    const std::size_t n = liste->size();
    // Decides both whether the tickets are tested and how the names are formed below, so both must
    // use the same value.
    const bool mehrereDateien = n > 1;

    // Every ticket that goes into a file name is tested before anything is probed.
    if (mehrereDateien) {
        // A separate loop ahead of the file loop: a bad ticket in the last block then stops the
        // check before a file is created for the first.
        for (std::size_t i = 0; i < n; ++i) {
            const std::string& ticket = liste->at(i).getNutzdatenTicket();
            if (!istDateinamenTauglich(ticket)) {
                logMessage(log::kError, "Nutzdatenticket ", ticket,
                           " kann nicht Teil des Namens einer PDF-Datei sein");
                return result::kTicketZeichenUnzulaessig;
            }
        }
    }

    const auto factory = getFileSystemFactory();
    if (!factory) {
        logMessage(log::kError, "Factory fuer Dateisystemobjekt kann nicht instanziiert werden");
        return result::kInternerFehler;
    }
    // The wrapper takes the object over at once, so the returns below need no release of their
    // own.
    const Dateisystem dateisystem(factory(context.getHost()));
    if (!dateisystem) {
        logMessage(log::kError, "Dateisystemobjekt kann nicht instanziiert werden");
        return result::kInternerFehler;
    }
    const std::string muster = control->getPdfDateipfad();
    for (std::size_t i = 0; i < n; ++i) {
        // The same pattern serves all blocks; the ticket and the flag for several files are passed
        // along to form the name for this block.
        const std::string name = pdfFileName(muster, liste->at(i).getNutzdatenTicket(), false, mehrereDateien);
        if (name.empty()) {
            logMessage(log::kError, "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden");
            return result::kInternerFehler;
        }
        // The calls that follow refer to the path set here, so it must be set anew for each block.
        dateisystem->setPath(name);
        // An existing file is only asked whether it can be written and keeps its content. For a
        // missing one, creating it is the test.
        if (dateisystem->exists()) {
            if (!dateisystem->isWritable()) {
                logMessage(log::kError, "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: ", name);
                return result::kPdfNichtSchreibbar;
            }
        } else {
            if (!dateisystem->create()) {
                logMessage(log::kError, "PDF-Datei fuer Ausdruck kann nicht angelegt werden: ", name);
                return result::kPdfNichtSchreibbar;
            }
            // The file was created only for the test and is not meant to stay behind as an empty
            // PDF.
            dateisystem->remove();
        }
    }
    return result::kOk;
}

CheckSammeldaten::CheckSammeldaten(std::unique_ptr<NutzdatenComparisons> comparisons)
    : comparisons_(std::move(comparisons)) {
    // The run and the name count use the comparisons without a null test.
    if (!comparisons_) throw std::invalid_argument("CheckSammeldaten braucht Vergleiche");
}

ResultCode CheckSammeldaten::run(plugin2::iface::IRequest& request, const ProcessingContext& context,
                                 plugin2::iface::IResultCollector&) {
    const WRUNutzdatenListe* liste = detail::getNutzdatenListe(request);
    if (liste == nullptr) return result::kInkonsistenterZustand;
    const std::size_t n = liste->size();
    if (n == 0) return result::kInternerFehler;
    logMessage(log::kDetail, "Beginne Sammeldaten-Checks");
    ResultCode code = result::kOk;
    // Starts with the second block, so a single block passes without a comparison. Comparing with
    // the first is enough for equality: if blocks 2 and 3 both equal block 1, they equal each
    // other.
    for (std::size_t i = 1; i < n; ++i) {
        code = combineResult(code, comparisons_->compare(context, liste->at(0), liste->at(i)));
        // Blocks after the stopping one are not compared, so the log may name only the first
        // deviation.
        if (!isWeiter(code)) break;
    }
    logMessage(log::kDetail, "Beende Sammeldaten-Checks, Rueckgabe: ", code);
    return code;
}

unsigned CheckSammeldaten::isNamed(const std::string& name) const {
    // The comparisons count only their children, so the own name is added here.
    return comparisons_->isNamed(name) + (name == stepTypeName(typeid(*this)) ? 1U : 0U);
}

// Reads the same value from both blocks and compares the texts exactly: "01" and "1" are
// different, and so are texts that differ only in case.
ResultCode CompareContent::compare(const ProcessingContext&, const WRUDaten& first, const WRUDaten& further) {
    const std::string a = wert_(first);
    const std::string b = wert_(further);
    if (a == b) return result::kOk;
    logMessage(log::kError, "Die angegebenen Werte \"", a, "\" und: \"", b, "\" in ", name_,
               " sind nicht einheitlich");
    return code_;
}

// The parameter has been moved from by the time the name is built, so the text reads the member.
// That needs the field to be declared before the name, because members are initialised in the
// order of their declaration.
CompareFeldwert::CompareFeldwert(WRUIdentifier feld, ResultCode code)
    : feld_(std::move(feld)), code_(code), name_("Unterschiedliche Feldwerte in " + feld_.getPfad()) {}

ResultCode CompareFeldwert::compare(const ProcessingContext&, const WRUDaten& first, const WRUDaten& further) {
    const std::string a = first.getWert(&feld_);
    const std::string b = further.getWert(&feld_);
    // Two empty values also agree; a value in only one of the blocks is a difference.
    if (a == b) return result::kOk;
    logMessage(log::kError, name_, ": \"", a, "\" != \"", b, "\"");
    return code_;
}

ResultCode CompareBundesland::compare(const ProcessingContext& context, const WRUDaten& first,
                                      const WRUDaten& further) {
    const plugin2::iface::ISteuernummerDefinition* defdaten = context.getDefdaten();
    // The context may carry no definition object, and the Land lookup takes a reference, so null
    // has to be caught here.
    if (defdaten == nullptr) {
        logMessage(log::kError, "Interner Fehler: Es liegen keine Definitionsdaten der Steuernummern vor");
        return result::kInternerFehler;
    }
    const std::optional<std::string> a = laenderkuerzelVon(first, *defdaten);
    const std::optional<std::string> b = laenderkuerzelVon(further, *defdaten);
    if (!a || !b) {
        logMessage(log::kError, "Ein angegebender Empfaenger ist nicht numerisch (", first.getEmpfaenger(),
                   "\" oder: \"", further.getEmpfaenger(), ")");
        return result::kOk;
    }
    // Compares Land codes, not recipients: two different tax offices agree when the host gives
    // both the same code.
    if (*a != *b) {
        logMessage(log::kError, "Die angegebenen Werte \"", first.getEmpfaenger(), "\" und: \"",
                   further.getEmpfaenger(), "\" im Empfaenger gehoeren nicht zum selben Bundesland");
        return code_;
    }
    return result::kOk;
}

}  // namespace tarq::wru2
