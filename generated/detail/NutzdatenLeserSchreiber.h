// Hands the data type's metadata its payload writer and reader, in this order: the
// writer over the finished metadata, then the reader for root "Anmeldungssteuern".
#pragma once

namespace mirtakrules_51_0 {
class MetaDatenartVZApp;
}

namespace tarq_pemo_2023::detail {

void uebergebeLeserUndSchreiber(mirtakrules_51_0::MetaDatenartVZApp& metadaten);

}  // namespace tarq_pemo_2023::detail
