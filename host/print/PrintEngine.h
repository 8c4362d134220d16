// The print engine: renders one payload block through a parsed print template
// into the bytes of a PDF document. It creates the template's components and
// fixation class through the module's object factory, runs the fixation, walks
// the form data with the attendants' hooks, lays the result out on A4 pages and
// adds the output list's layouts to every page they are meant for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/ObjectFactory.h"
#include "host/print/PrintTemplate.h"

namespace tarq::plugin2::iface {
class IControlData;
class IPrintDaten;
}  // namespace tarq::plugin2::iface

namespace tarq::print2::engine {

// Values the engine itself gives the print classes.
struct EngineSettings {
    int betriebsmodus = 2;  // "tarq.betriebsmodus": 1 server, 2 client
    std::string version = "1, 0, 0, 0";  // "tarq.print.tarqPrintVersion"
    // The configuration whose components the engine uses; the first one of type
    // "pdf" when the template has none of this name.
    std::string configuration = "swhersteller";
};

// Names of the variables the engine sets.
inline constexpr const char* kVarBetriebsmodus = "tarq.betriebsmodus";
inline constexpr const char* kVarEngineVersion = "tarq.print.tarqPrintVersion";
inline constexpr const char* kVarVeranlagungszeitraum = "export.meta.veranlagungszeitraum";
inline constexpr const char* kVarSeitennummer = "haru.seitennummer";
inline constexpr const char* kVarSeitengesamt = "haru.seitengesamt";
inline constexpr const char* kVarPlatzDavor = "haru.platzDavor";
inline constexpr const char* kVarZeilennummer = "feld.zeilennummer";

class PrintEngine {
public:
    PrintEngine(const PrintTemplate& printTemplate, const ObjectFactory& factory, EngineSettings settings = {});

    // kPdfErstellt with the document in `pdf`, or the code of what stopped it (logged).
    // `control` may be null (no preview). Exceptions of print classes other than
    // PrintException pass through, as the print road expects them to.
    std::uint32_t render(plugin2::iface::IPrintDaten& block, const plugin2::iface::IControlData* control,
                         std::vector<unsigned char>& pdf) const;

private:
    const PrintTemplate& template_;
    const ObjectFactory& factory_;
    EngineSettings settings_;
};

}  // namespace tarq::print2::engine
