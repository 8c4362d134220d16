#include "generated/detail/NutzdatenLeserSchreiber.h"

namespace tarq_pemo_2023::detail {

// The payload writer and reader are not part of the module yet: "XMLWriter" and
// "XMLReader" stay null pointers until they are created here with
// setXMLWriter(new QXMLWriter(metadaten)) and setXMLReader(new QXMLReader("Pemo",
// "Anmeldungssteuern", true, "Anmeldungssteuern", false, false)).
void uebergebeLeserUndSchreiber(mirtakrules_51_0::MetaDatenartVZApp& metadaten) {
    static_cast<void>(metadaten);
}

}  // namespace tarq_pemo_2023::detail
