/*
 * Finds the template text and prints the payload blocks of a request one after another. The
 * template comes from a host setting, which holds either the XML itself or the path of a file; the
 * packed built-in one is used when this yields no text. For each block a file name is formed,
 * compared with the names already given in the same run and passed with a view of the block to the
 * PDF service. The first failing block ends the run, so PDF files of earlier blocks may already
 * exist by then.
 */
#include "print/PrintUtils.h"

#include <zlib.h>

#include <exception>
#include <limits>
#include <memory>
#include <set>
#include <string_view>

#include "frame/HostFactoryAccess.h"
#include "frame/Logging.h"
#include "frame/PdfFileName.h"
#include "frame/ResultCodes.h"
#include "frame/payload/WRUNutzdatenListe.h"
#include "host/IControlData.h"
#include "host/IFileSystemObject.h"
#include "host/IPdfService.h"
#include "host/IRequest.h"
#include "host/ISettings.h"
#include "print/PrintDaten.h"
#include "util/Inflate.h"
#include "util/Path.h"
#include "util/StringUtils.h"
#include "util/Utf8.h"

namespace tarq::wru2 {

namespace {

namespace iface = plugin2::iface;

// The host's file-system object, released on every way out.
struct FileSystemRelease {
    // std::unique_ptr calls its deleter only for a pointer that is not null, so no test is needed
    // here. The object belongs to the host's side and is given back by release(), not by delete.
    void operator()(iface::IFileSystemObject* object) const { object->release(); }
};
using FileSystemObject = std::unique_ptr<iface::IFileSystemObject, FileSystemRelease>;

// The key of the external-template setting, kept scrambled in the module.
constexpr std::string_view kDruckvorlageSchluesselVerwuerfelt = "dJcMdPdMgDdNdPcEcDdJgDoFjPmCmOmBmHnMjPnOnAmFnC";

// Reads the external-template setting into `text`. False when the host offers no
// settings object, so that nothing else of the host is asked for a template.
bool readTemplateSetting(iface::IHostObject* host, std::string& text) {
    const auto factory = getSettingsFactory();
    if (!factory) {
        logMessage(log::kError, "Factory fuer TARQ-Einstellungen koennen nicht instanziiert werden");
        return false;
    }
    const iface::ISettings* settings = factory(host);
    if (settings == nullptr) {
        logMessage(log::kError, "Kann Objekt fuer TARQ-Einstellungen nicht instanziieren");
        return false;
    }
    // A host holds the setting, empty without an external template; a non-zero
    // answer is a failed read.
    if (settings->getString(PrintUtils::druckvorlageSettingKey(), text) != 0) {
        logMessage(log::kError, "Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden");
    }
    // Also true after a failed read, with the text as getString left it. The caller decides by the
    // text alone whether there is an external template.
    return true;
}

// A settings text without an XML preamble that names an existing file is replaced
// by that file's content; any other text stays as it is.
void readTemplateFile(iface::IHostObject* host, std::string& text) {
    const auto factory = getFileSystemFactory();
    // A missing factory and a factory that returns null both end in an empty holder, so one test
    // covers the two.
    const FileSystemObject file(factory ? factory(host) : nullptr);
    if (!file) {
        logMessage(log::kError, "Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden");
        return;
    }
    file->setPath(text);
    const util::Path path(file->getPath());
    // Whatever is not reported as a file, a directory for example, leaves the text unchanged.
    // getPageDescription then takes a text that is not empty as the template itself.
    if (path.getAttributes() != util::Path::kFile) return;
    logMessage(log::kSummary,
               "Die in den Einstellungen uebergebene Druckvorlage enthaelt keine XML-Praeambel. Interpretiere sie als "
               "Dateipfad.");
    // The content replaces the path in the same string, which is why the path was handed to the
    // file object first; the message below asks that object for it. A failed read is only logged,
    // and the caller goes on with what is left in the text.
    if (!file->readFile(text)) {
        logMessage(log::kError, "Die Druckvorlage \"", file->getPath(), "\" konnte nicht gelesen werden");
    }
}

bool unpack(const unsigned char* packed, std::uint64_t packedSize, std::uint64_t unpackedSize, std::string& text) {
    // zlib counts in uLong, which has 32 bits on Windows. The 64-bit sizes are compared before
    // they are narrowed, because 4294967296 would turn into 0 in 32 bits.
    constexpr auto kMaxLength = std::numeric_limits<uLong>::max();
    if (packed == nullptr || packedSize == 0 || unpackedSize == 0 || packedSize > kMaxLength ||
        unpackedSize > kMaxLength) {
        logMessage(log::kError, "Die eingebaute Druckvorlage fehlt oder hat ungueltige Groessenangaben");
        return false;
    }
    const util::InflateResult result = util::inflateKnownSize(packed, static_cast<std::size_t>(packedSize),
                                                              static_cast<std::size_t>(unpackedSize), text);
    // Both tests are needed: data can unpack without an error and still give fewer bytes than
    // announced. After false the text may hold a part of the template and must not be used.
    if (result.status != Z_OK || result.size != unpackedSize) {
        logMessage(log::kError, "Die eingebaute Druckvorlage konnte nicht entpackt werden, zlib-Code = ",
                   result.status);
        return false;
    }
    return true;
}

// `written` holds the files that earlier blocks of the request were given.
std::uint32_t printBlock(iface::IRequest& request, WRUDaten& block, std::size_t i, std::size_t n,
                         iface::IPdfService& pdfService, print2::ObjectFactory& factory,
                         iface::IPrintParameter* parameters, const PrintUtils::ProcessingInfoPairs& processingInfo,
                         const std::string& templateText, mirtakrules_51_0::IWRValidator* validator,
                         iface::IHostObject* host, std::set<std::string>& written) {
    // Control data may be missing; the pattern is then empty and bareName false.
    iface::IControlData* control = request.getControlData();
    const std::string ticket = PrintUtils::convertToAnsi(block.getNutzdatenTicket());
    const std::string pattern = control != nullptr ? control->getPdfDateipfad() : std::string();
    // An output object in the control data switches to a bare name. The check for repeated names
    // below is then skipped and the name is not recorded.
    const bool bareName = control != nullptr && control->getPdfAusgabe() != nullptr;
    const std::string fileName = PrintUtils::getPdfFileName(host, pattern, ticket, bareName, n > 1);
    if (fileName.empty()) {
        logMessage(log::kError, "Fuer den ", i, "-ten Nutzdatenblock mit dem Nutzdatenticket ", ticket,
                   " kann kein PDF-Dateiname im angegebenen Verzeichnis gebildet werden");
        return result::kAllgemeinerFehler;
    }
    // Two blocks with one ticket (the empty one too) give one file name: the later
    // would overwrite the earlier file while the print reports success.
    if (!bareName && !written.insert(fileName).second) {
        // The message gives the index i, counted from 0, because the tickets of the two blocks may
        // be the same.
        logMessage(log::kError, "Der ", i, "-te Nutzdatenblock mit dem Nutzdatenticket ", ticket,
                   " wird nicht gedruckt: die PDF-Datei ", fileName,
                   " ist schon einem frueheren Nutzdatenblock zugeordnet");
        return result::kAllgemeinerFehler;
    }
    // Built only after the file name has been accepted, since constructing the view may already
    // rework the block. It refers to block, control data and parameters without owning them and
    // lives just for this one block.
    pemo::PrintDaten daten(block, static_cast<std::int32_t>(i), static_cast<std::int32_t>(n), validator, control,
                           fileName, parameters);
    try {
        logMessage(log::kDetail, "Beginn PDF-Erstellung des ", i, "-ten Nutzdatenblocks");
        const std::uint32_t code =
            pdfService.createPdf(request, daten, factory, processingInfo, templateText, n > 1, nullptr, false);
        if (code != 0) {
            // The code is unsigned; the cast makes values with the top bit set appear as negative
            // numbers in the log.
            logMessage(log::kError, "Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = ",
                       static_cast<std::int32_t>(code));
            return code;
        }
    } catch (const std::exception& e) {
        // Exceptions derived from std::exception become a result code here, so the loop ends in
        // the same way as after an error code from the PDF service.
        logMessage(log::kError, "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: ", e.what());
        return result::kAllgemeinerFehler;
    }
    logMessage(log::kDetail, "Beende PDF-Erstellung des ", i, "-ten Nutzdatenblocks: Keine Fehler");
    return result::kOk;
}

}  // namespace

const std::string& PrintUtils::druckvorlageSettingKey() {
    // The key is unscrambled once, on the first call, and the static string keeps the returned
    // reference valid afterwards.
    static const std::string key = util::unscramble(kDruckvorlageSchluesselVerwuerfelt);
    return key;
}

bool PrintUtils::getPageDescription(iface::IHostObject* host, const unsigned char* packed, std::uint64_t packedSize,
                                    std::uint64_t unpackedSize, std::string& text) {
    // The test for an empty text further down relies on this: without it, old content of the
    // caller's string could pass for an external template when the setting is not read.
    text.clear();
    if (readTemplateSetting(host, text)) {
        // The preamble may stand anywhere in the text, so leading blanks do no harm. XML without a
        // preamble is tried as a file path first and kept if no such file exists.
        if (!util::contains(text, "<?xml")) readTemplateFile(host, text);
        if (!text.empty()) {
            logMessage(log::kSummary, "tarq::wru2::PrintUtils::getPageDescription", "  Externe Druckvorlage verwendet");
            return true;
        }
    }
    // Reached without a settings object as well as with a text that is still empty, for instance
    // when no external template is set.
    return unpack(packed, packedSize, unpackedSize, text);
}

std::uint32_t PrintUtils::printNutzdaten(iface::IHostObject* host, iface::IRequest& request,
                                         iface::IPdfService& pdfService, print2::ObjectFactory& factory,
                                         iface::IPrintParameter* parameters, const ProcessingInfoPairs& processingInfo,
                                         const std::string& templateText, mirtakrules_51_0::IWRValidator* validator) {
    // dynamic_cast gives null for a null pointer and for a list of another type, so both end in
    // the same error.
    auto* liste = dynamic_cast<WRUNutzdatenListe*>(request.getNutzdaten());
    if (liste == nullptr) {
        logMessage(log::kError, "Keine Nutzdaten vorhanden");
        return result::kAllgemeinerFehler;
    }
    const std::size_t n = liste->size();
    logMessage(log::kSummary, "Beginne PDF-Erstellung von ", n, " Nutzdatenbloecken");
    // One set serves the whole request, so a block is compared with all earlier ones and a later
    // request starts afresh.
    std::set<std::string> written;
    // An empty list skips the loop and counts as success, with no PDF file written.
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t code = printBlock(request, liste->at(i), i, n, pdfService, factory, parameters,
                                              processingInfo, templateText, validator, host, written);
        // Later blocks are not tried after a failure, and the caller receives the code of the
        // block that failed.
        if (code != result::kOk) {
            logMessage(log::kSummary, "Beende PDF-Erstellung: Fehler sind aufgetreten");
            return code;
        }
    }
    logMessage(log::kSummary, "Beende PDF-Erstellung: Keine Fehler");
    return result::kOk;
}

std::string PrintUtils::getPdfFileName(const iface::IHostObject*, const std::string& pattern,
                                       const std::string& suffix, bool bareName, bool severalBlocks) {
    return pdfFileName(pattern, suffix, bareName, severalBlocks);
}

std::string PrintUtils::convertToAnsi(const std::string& text) {
    // Valid UTF-8 is returned unchanged; no code page is applied. Only text with broken sequences
    // goes through the loop below.
    if (util::utf8str::isValid(text)) return text;
    std::string converted;
    converted.reserve(text.size());
    std::size_t cursor = 0;
    while (cursor < text.size()) {
        const std::size_t start = cursor;
        // Decoding moves the cursor past a good character, whose bytes are copied as they are.
        // After a failure the cursor is set to one byte behind the start, so the loop always
        // advances: the bytes 41 FF 42 become "A_B", and a broken sequence of several bytes can
        // give several underscores.
        if (util::utf8str::decodeUtf8CodePoint(cursor, text) == util::utf8str::kNoCodePoint) {
            converted += '_';
            cursor = start + 1;
        } else {
            converted.append(text, start, cursor - start);
        }
    }
    logMessage(log::kWarning,
               "Problem bei der Konvertierung von UTF-8 in die aktuelle ANSI-Codepage: Mindestens ein Zeichen konnte "
               "nicht konvertiert werden und wurde durch einen Unterstrich ersetzt");
    return converted;
}

std::string PrintUtils::joinNameVersion(const std::string& name, const std::string& version) {
    // "Pemo" and "41" give "Pemo*41". The asterisk is not escaped, so a name that contains one
    // cannot be split again without doubt.
    return name + "*" + version;
}

}  // namespace tarq::wru2
