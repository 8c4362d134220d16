/*
 * Creates the writer and the reader and passes each on as a released pointer, which this function
 * then no longer frees; only the writer is built over the metadata, the reader takes just names
 * and flags.
 */
#include "generated/detail/NutzdatenLeserSchreiber.h"

#include "runtime/data/MetaDatenartVZApp.h"
#include "runtime/data/QXMLReader.h"
#include "runtime/data/QXMLWriter.h"

#include <memory>

namespace tarq_pemo_2023::detail {

void uebergebeLeserUndSchreiber(mirtakrules_51_0::MetaDatenartVZApp& metadaten) {
    auto writer = std::make_unique<mirtakrules_51_0::QXMLWriter>(metadaten);
    metadaten.setXMLWriter(writer.release());
    auto reader = std::make_unique<mirtakrules_51_0::QXMLReader>("Pemo", "Anmeldungssteuern", true,
                                                                  "Anmeldungssteuern", false, false);
    metadaten.setXMLReader(reader.release());
}

}  // namespace tarq_pemo_2023::detail
