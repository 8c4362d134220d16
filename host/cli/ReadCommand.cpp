/*
 * Reads one envelope through the module's data-processing service and lists the payload blocks it
 * found. The file's text goes into an EnvelopeRequest, readNutzdaten has the plug-in work on that
 * request, and the resulting block list is then fetched from the request. printBlock writes each
 * block's header values and walks its fields with an iterator. The list is used while both request
 * and service are alive.
 */
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "host/EnvelopeRequest.h"
#include "host/HostObject.h"
#include "host/IMirtakDataProcessingService.h"
#include "host/INutzdaten.h"
#include "host/INutzdatenblock.h"
#include "host/IPrintDatenIterator.h"
#include "host/IPrintIdentifier.h"
#include "host/PluginExports.h"
#include "host/cli/Commands.h"
#include "host/cli/PluginModule.h"

namespace tarq::plugin2::testhost {

namespace {

void printBlock(const iface::INutzdatenblock& block, std::size_t number, std::ostream& out) {
    out << "block " << number << ": " << block.getBlockPfad() << '\n'
        << "  NutzdatenTicket: " << block.getNutzdatenTicket() << '\n'
        << "  HeaderVersion: " << block.getHeaderVersion() << '\n'
        << "  Empfaenger: " << block.getEmpfaenger() << '\n'
        << "  EmpfaengerId: " << block.getEmpfaengerId() << '\n'
        << "  ProduktName: " << block.getProduktName() << '\n'
        << "  ProduktVersion: " << block.getProduktVersion() << '\n'
        << "  DatenLieferant: " << block.getDatenLieferant() << '\n';
    for (const std::string& info : block.getZusatzInfos()) out << "  Zusatz/Info: " << info << '\n';
    out << "  NutzdatenArt: " << block.getNutzdatenArt() << '\n'
        << "  NutzdatenVersion: " << block.getNutzdatenVersion() << '\n'
        << "  AnhaengeVersion: " << block.getAnhaengeVersion() << '\n';
    // The count comes before the values, so they are listed once counted.
    std::ostringstream fields;
    // Counted in the same pass that collects the lines, so the iterator is walked once.
    std::size_t count = 0;
    // The block hands out a new iterator that the caller must delete, hence the unique_ptr.
    const std::unique_ptr<iface::IPrintDatenIterator> it(block.createPrintIterator());
    for (; it->hasNext(); it->next(), ++count) {
        // Fetched again in each pass, since the identifier belongs to the iterator's current
        // position.
        const iface::IPrintIdentifier& address = *it->getIdentifier();
        fields << "    " << address.getPfad() << " [";
        const auto& indices = address.getIndizes();
        // Indices are joined with commas: 1 and 2 print as "[1,2]", and an empty list prints as
        // "[]".
        for (std::size_t k = 0; k < indices.size(); ++k) fields << (k ? "," : "") << indices[k];
        fields << ']';
        // The value -2 is left out of the line; any other, -1 included, is shown.
        if (address.getUsb() != -2) fields << " usb " << address.getUsb();
        fields << " = " << it->getWert() << '\n';
    }
    out << "  fields: " << count << '\n' << fields.str();
}

}  // namespace

// Returns 2 when reading cannot start (no file, no factory, no service), 1 when the module answers
// with a non-zero code or leaves no block list, and 0 once the blocks are listed. Messages go to
// the same stream as the listing.
int runRead(const PluginModule& module, const std::string& path, std::ostream& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        out << "cannot read " << path << '\n';
        return 2;
    }
    std::ostringstream text;
    text << in.rdbuf();

    const auto factory = module.find<iface::DataProcessingFactory>("tarq_plugin_get_dataprocessing_service_pemo");
    if (!factory) {
        out << "module exports no data-processing factory\n";
        return 2;
    }
    // The request goes after the service: the host deletes the payload list when it
    // is done with the request, and both before the module is unloaded.
    const std::unique_ptr<iface::IMirtakDataProcessingService> service(factory(new standin::HostObject()));
    if (!service) {
        out << "data-processing service not available\n";
        return 2;
    }
    standin::EnvelopeRequest request(text.str());
    const std::uint32_t code = service->readNutzdaten(request);
    out << "readNutzdaten: " << code << '\n';
    // After a non-zero code the request's block list is not touched.
    if (code != 0) return 1;
    // as_const selects the const getNutzdaten, as the list is just read here.
    const iface::INutzdaten* list = std::as_const(request).getNutzdaten();
    if (list == nullptr) {
        out << "the request holds no block list of the plug-in\n";
        return 1;
    }
    const std::size_t n = list->getAnzahlBloecke();
    out << "blocks: " << n << '\n';
    // The list counts from 0, the printed block numbers from 1.
    for (std::size_t k = 0; k < n; ++k) printBlock(list->getNutzdatenblock(k), k + 1, out);
    return 0;
}

}  // namespace tarq::plugin2::testhost
