#include "generated/detail/NutzdatenLeserSchreiber.h"

#include "runtime/data/MetaDatenartVZApp.h"
#include "runtime/data/QXMLReader.h"

namespace tarq_pemo_2023::detail {

// The payload writer is not part of the module yet: "XMLWriter" stays a null
// pointer until it is created here, before the reader, with
// setXMLWriter(new QXMLWriter(metadaten)).
void uebergebeLeserUndSchreiber(mirtakrules_51_0::MetaDatenartVZApp& metadaten) {
    metadaten.setXMLReader(
        new mirtakrules_51_0::QXMLReader("Pemo", "Anmeldungssteuern", true, "Anmeldungssteuern", false, false));
}

}  // namespace tarq_pemo_2023::detail
