// Reads a submission envelope into payload blocks: one parse of the envelope, one
// block per Nutzdatenblock with its header values, each block's payload read by
// the run time's payload reader, and on success the block list handed to the request.
#pragma once

#include <cstddef>

#include "frame/ResultCodes.h"

namespace mirtakrules_51_0 {
class IXMLReader;
}  // namespace mirtakrules_51_0

namespace tarq::plugin2::iface {
class IHostObject;
class IRequest;
}  // namespace tarq::plugin2::iface

namespace tarq::wru2 {

class WRUDaten;

// `reader` may be null (610301001). With `qxmlSteuerfall` every block is a
// WRUQErklDaten that also takes the Kolu data and private numbers, else a WRUDaten.
// Nothing reaches the request's payload unless every block was read.
ResultCode readNutzdaten(plugin2::iface::IHostObject* host, plugin2::iface::IRequest& request,
                         mirtakrules_51_0::IXMLReader* reader, bool qxmlSteuerfall);

// Reads the payload bytes of block `blockNummer` (from 1) into `block`. Every
// exception of the read becomes a result code with a log line.
ResultCode readXml(plugin2::iface::IHostObject* host, const char* nutzdaten, std::size_t laenge,
                   std::size_t blockNummer, mirtakrules_51_0::IXMLReader& reader, WRUDaten& block,
                   bool qxmlSteuerfall);

}  // namespace tarq::wru2
